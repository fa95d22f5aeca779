/*
 * Gives the four panels made on demand their factories, and switches the movement controls on and
 * off. A factory instantiates its panel from the pool under this manager's own transform. The
 * CheckSpawn methods call Get just to have the panel exist, and drop what it returns.
 */
#include "modes/dravik/hud/ui_manager.h"

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"
#include "modes/dravik/offers/outfit_shop.h"
#include "modes/dravik/world/collection.h"

namespace Dravik {

DkUiMainManager::DkUiMainManager()
    : shopPanel(*this, [this] { return Ref(Pool().InstantiateDkShopOutfit({}, transform())); }),
      cashShopPanel(*this, [this] { return Ref(Pool().InstantiateCashShop({}, transform())); }),
      adminPanel(*this, [this] { return Ref(Pool().InstantiateAdminPanel({}, transform())); }),
      collecPanel(*this, [this] { return Ref(Pool().InstantiateCollecPanel({}, transform())); }) {}

void DkUiMainManager::CheckSpawnAdminPanel() {
    adminPanel.Get();
}

void DkUiMainManager::CheckSpawnCashShopPanel() {
    cashShopPanel.Get();
}

void DkUiMainManager::CheckSpawnCollecPanel() {
    collecPanel.Get();
}

void DkUiMainManager::CheckSpawnShopPanel() {
    shopPanel.Get();
}

// The stick and the look area go together, so a covered game takes neither movement nor camera
// input. Both references must be set before this is called.
void DkUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    _TouchField->object().SetActive(isShow);
}

}  // namespace Dravik
