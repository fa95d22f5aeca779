/*
 * Gives each lazy panel the function that makes it, and switches between the intro caption and the
 * controls. The panels come from the mode's pool, and each is given this manager's transform.
 */
#include "modes/kelvora/hud/ui_manager.h"

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/warning_panel.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/win_panel.h"
#include "modes/kelvora/offers/admin_panel.h"
#include "modes/kelvora/offers/cash_shop.h"
#include "modes/kelvora/offers/finish_obby.h"
#include "modes/kelvora/offers/outfit_shop.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Kelvora {

// The pool and the transform are reached inside the lambdas, so neither is touched while the
// manager is being constructed. The lambdas keep `this`, so they must not outlive it.
kvUiMainManager::kvUiMainManager()
    : shopPanel(*this, [this] { return Ref(Pool().InstantiateShopOutfit({}, transform())); }),
      cashShopPanel(*this, [this] { return Ref(Pool().InstantiateCashShop({}, transform())); }),
      adminPanel(*this, [this] { return Ref(Pool().InstantiateAdminPanel({}, transform())); }),
      FinishObby(*this, [this] { return Ref(Pool().InstantiateFinishObby({}, transform())); }),
      winPanel(*this, [this] { return Ref(Pool().InstantiateWinPanel({}, transform())); }),
      WarningPanel(*this, [this] { return Ref(Pool().InstantiateWarningPanel({}, transform())); }) {}

void kvUiMainManager::ShowIntro(bool isFlying) {
    // The caption and the controls get opposite values from one flag, so the two are not shown
    // together.
    introCaption->SetActive(isFlying);
    inGamePanel->object().SetActive(!isFlying);
    JoyStick(!isFlying);
}

void kvUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    _TouchField->object().SetActive(isShow);
}

}  // namespace Kelvora
