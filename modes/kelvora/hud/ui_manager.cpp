#include "modes/kelvora/hud/ui_manager.h"

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/panel_spawning.h"
#include "hub/kit/warning_panel.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/win_panel.h"
#include "modes/kelvora/offers/admin_panel.h"
#include "modes/kelvora/offers/cash_shop.h"
#include "modes/kelvora/offers/finish_obby.h"
#include "modes/kelvora/offers/outfit_shop.h"

namespace Kelvora {

using CommonExtensions::CheckSpawnPanel;

void kvUiMainManager::CheckSpawnOutfitPanel() {
    CheckSpawnPanel(*this, shopPanel, [&] { return Ref(Pool().InstantiateShopOutfit({}, transform())); });
}

void kvUiMainManager::CheckSpawnCashShopPanel() {
    CheckSpawnPanel(*this, cashShopPanel, [&] { return Ref(Pool().InstantiateCashShop({}, transform())); });
}

void kvUiMainManager::CheckSpawnAdminPanel() {
    CheckSpawnPanel(*this, adminPanel, [&] { return Ref(Pool().InstantiateAdminPanel({}, transform())); });
}

void kvUiMainManager::CheckSpawnFinishObby() {
    CheckSpawnPanel(*this, FinishObby, [&] { return Ref(Pool().InstantiateFinishObby({}, transform())); });
}

void kvUiMainManager::CheckSpawnWinPanel() {
    CheckSpawnPanel(*this, winPanel, [&] { return Ref(Pool().InstantiateWinPanel({}, transform())); });
}

void kvUiMainManager::CheckSpawnWarningPanel() {
    CheckSpawnPanel(*this, WarningPanel, [&] { return Ref(Pool().InstantiateWarningPanel({}, transform())); });
}

void kvUiMainManager::ShowIntro(bool isFlying) {
    introCaption->SetActive(isFlying);
    inGamePanel->object().SetActive(!isFlying);
    JoyStick(!isFlying);
}

void kvUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    _TouchField->object().SetActive(isShow);
}

}  // namespace Kelvora
