#include "modes/lunvik/interface/hud/ui_main_manager.h"

#include "hub/kit/warning_panel.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"

namespace Lunvik {

UIMainManager::UIMainManager()
    : upgradePanel(*this, [this]() -> const Template<UpgradePowerPanel>& { return upgradePanelTemplate; }),
      collectionPanel(*this, [this]() -> const Template<LvCollectionPanel>& { return collectionPanelTemplate; }),
      leaderBoardPanel(*this, [this]() -> const Template<LeaderBoardPanel>& { return leaderBoardPanelTemplate; }),
      inventoryPanel(*this, [this]() -> const Template<InventoryPanel>& { return inventoryPanelTemplate; }) {}

void UIMainManager::SetInfo() {
    inGamePanel->SetInfo();
    // The sword goes onto the weapon button, which makes the inventory on the way.
    if (inGamePanel->buttonWeapon) inGamePanel->buttonWeapon->SetInfo();
    inventoryPanel->SetInfo();
}

void UIMainManager::ShowStealWarning(std::string_view message) {
    if (warningPanel) warningPanel->ShowWarning(message);
}

Task UIMainManager::LoadServer(std::string name) {
    fadeText->SetText("Joining: " + name);
    fade->SetActive(true);
    co_await Seconds(2);
    co_await Seconds(1.5f);
    fade->SetActive(false);
}

void UIMainManager::JoyStick(bool shown) {
    joystick->object().SetActive(shown);
    touchField->object().SetActive(shown);
}

}  // namespace Lunvik
