/*
 * Fits the shared outfit shop to this mode: which cards can be worn, how the player is dressed,
 * and where the camera and the HUD go. Opening and closing move the camera, while the panel's
 * animations cover and uncover the HUD.
 */
#include "modes/dravik/offers/outfit_shop.h"

#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/offers/stands.h"

namespace Dravik {

bool DkOutfitItem::IsWearable() const {
    return item().buyType() != BuyType::Video || OutfitCard::IsWearable();
}

// Dressing rebuilds the whole player through the controller, so don't count on the old model
// surviving it.
void DkOutfitItem::Dress() {
    UniSetOutfit();
}

void DkShopOutfit::PlayClick() {
    PlaySound(Dk_SoundType::buttonClick);
}

// The camera comes round to the player, who stands beside the cards trying each outfit on.
void DkShopOutfit::OnOpened() {
    if (Controller()._CameraController) Controller()._CameraController->SwitchCameraShop();
}

void DkShopOutfit::OnClosed() {
    if (Controller()._CameraController) Controller()._CameraController->SwitchThirdPersionCamera();
}

void DkShopOutfit::OnInAnimationStart() {
    Hud().SetCovered(true);
}

void DkShopOutfit::OnOutAnimationStart() {
    Hud().SetCovered(false);
}

}  // namespace Dravik
