#include "modes/dravik/offers/outfit_shop.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "modes/dravik/events.h"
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
}

void DkShopOutfit::Close() {
    Hide();
    PlaySound(Dk_SoundType::buttonClick);
}

void DkShopOutfit::HackGold() {}

}  // namespace Dravik
