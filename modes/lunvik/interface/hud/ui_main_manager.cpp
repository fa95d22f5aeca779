#include "modes/lunvik/interface/hud/ui_main_manager.h"

#include "modes/lunvik/interface/panels/upgrade_power_panel.h"

namespace Lunvik {

UIMainManager::UIMainManager()
    : upgradePanel(*this, [this]() -> const Template<UpgradePowerPanel>& { return upgradePanelTemplate; }) {}

void UIMainManager::SetInfo() {
    inGamePanel->SetInfo();
}

void UIMainManager::JoyStick(bool shown) {
    joystick->object().SetActive(shown);
    touchField->object().SetActive(shown);
}

}  // namespace Lunvik
