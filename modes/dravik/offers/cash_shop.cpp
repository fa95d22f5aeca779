/*
 * Fits the shared cash shop to this mode with its pictures, its unlock event, and the camera's
 * trip to the shop view and back. The shared Open and Close run first, whether or not there is a
 * camera to move; the HUD follows the panel's animations instead.
 */
#include "modes/dravik/offers/cash_shop.h"

#include "engine/ui/image.h"
#include "hub/events.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/offers/admin_pack.h"
#include "modes/dravik/offers/stands.h"

namespace Dravik {

void CashShopItem::ShowPictures() {
    icon->SetSprite(Game().spriteCollection.GetSlot(type));
    background->SetSprite(Game().spriteCollection.GetBgCashShop());
}

void CashShopItem::OnUnlocked() {
    Raise(ItemUnlockedSuccessEvent{item().rewardType(), item().row(), Game().spriteCollection.GetSlot(type)});
}

void CashShopItem::AfterVideo() {
    // The bar is refreshed after a video, so an item that it has just unlocked shows there and on
    // the player.
    RefreshHomeSlots();
}

CashShopPanel::CashShopPanel() : CashShopOf({AdminPack::IsUnlocked, AdminPack::ShowPrice, AdminPack::Buy}) {}

void CashShopPanel::Open() {
    CashShopOf::Open();
    // The flag pairs the two camera switches: a second Open without a Close between them does not
    // switch again. With no camera controller it stays false, so the matching Close leaves the
    // camera alone.
    if (inShopView || !Controller()._CameraController) return;
    inShopView = true;
    Dk_CameraController& camera = *Controller()._CameraController;
    camera.SwitchFirstPersionCamera({&camera, &Dk_CameraController::SwitchShopCameraCallback});
}

void CashShopPanel::Close() {
    CashShopOf::Close();
    if (!inShopView || !Controller()._CameraController) return;
    inShopView = false;
    Dk_CameraController& camera = *Controller()._CameraController;
    camera.SwitchThirdPersionCameraBack();
}

void CashShopPanel::OnInAnimationStart() {
    Hud().SetCovered(true);
}

void CashShopPanel::OnOutAnimationStart() {
    Hud().SetCovered(false);
}

}  // namespace Dravik
