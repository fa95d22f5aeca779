#include "modes/kelvora/offers/outfit_shop.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/offers/stands.h"

namespace Kelvora {

void OutfitItem::OnSelect() {
    SkinProfile().SetChoosedSkin(type);
    Raise(OutfitSelect{});
    UniSetOutfit();
}

void OutfitItem::OnWatchVideoSuccess() {
    if (Shared::CountVideoAndAnnounce(item())) {
        Shared::UnlockAndEquip(item());
        OnSelect();
    }
    SetInfo();
    TrackShowReward();
}

void ShopPanel::OnWake() {
    SkinShop::OnWake();
    Listen<OutfitSelect>(this, &ShopPanel::RefreshUI);
}

void ShopPanel::Open() {
    Show();
    RefreshUI();
}

void ShopPanel::Close() {
    Hide();
    PlaySound(kv_Soutype::buttonClick);
}

void ShopPanel::HackGold() {
    Profile().ChangGold(10000);
}

}  // namespace Kelvora
