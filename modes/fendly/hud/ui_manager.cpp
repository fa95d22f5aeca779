#include "modes/fendly/hud/ui_manager.h"

#include "hub/kit/panel_spawning.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/progress/ad_break_panel.h"
#include "modes/fendly/progress/collection_panel.h"
#include "modes/fendly/progress/rebirth_panel.h"
#include "modes/fendly/progress/upgrade_speed.h"

namespace Fendly {
namespace {

template <class Panel>
void CheckSpawn(fyUiMainManager& manager, Ref<Panel>& panel, const Template<Panel>& source) {
    CommonExtensions::CheckSpawnPanel(
        manager, panel, [&] { return Ref(CommonExtensions::InstantiatePanel(source, manager.object())); });
}

}  // namespace

void fyUiMainManager::CheckSpawnCollectionPanel() {
    CheckSpawn(*this, collectionPanel, Manager().fyPoolUI.collectionPanel);
}

void fyUiMainManager::CheckSpawnUpgradeSpeedPanel() {
    CheckSpawn(*this, upgradeSpeedPanel, Manager().fyPoolUI.upgradeSpeedPanel);
}

void fyUiMainManager::CheckRebirthPanel() {
    CheckSpawn(*this, rebirthPanel, Manager().fyPoolUI.rebirthPanel);
}

void fyUiMainManager::ShowNotEnoughMoney() {
    txtNotMoney->Show();
}

void fyUiMainManager::ShowNotEnoughSLotSpace() {
    txtNotEnoughSLotSpace->Show();
}

void fyUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    TouchField->object().SetActive(isShow);
}

void fyUiMainManager::RestartAdBreak() {
    adbreakPanel->StartCooldown();
}

}  // namespace Fendly
