#include "modes/dravik/offers/outfit_shop.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/events.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/offers/stands.h"

namespace Dravik {

void DkOutfitItem::OnSelect() {
    Log::Info("OnSelect");
    SkinProfile().SetChoosedSkin(type);
    Raise(OutfitSelect{});
    UniSetOutfit();
}

void DkOutfitItem::OnWatchVideoSuccess() {
    if (Shared::CountVideoAndAnnounce(item())) {
        Shared::UnlockAndEquip(item());
        OnSelect();
    }
    SetInfo();
    TrackShowReward();
}

void DkShopOutfit::OnWake() {
    SkinShop::OnWake();
    Listen<OutfitSelect>(this, &DkShopOutfit::RefreshUI);
}

void DkShopOutfit::Open() {
    Show();
    RefreshUI();
    // The camera comes round to the player, who stands beside the cards trying each outfit on.
    if (Controller()._CameraController) Controller()._CameraController->SwitchCameraShop();
}

void DkShopOutfit::Close() {
    Hide();
    PlaySound(Dk_SoundType::buttonClick);
    if (Controller()._CameraController) Controller()._CameraController->SwitchThirdPersionCamera();
}

void DkShopOutfit::HackGold() {}

}  // namespace Dravik
