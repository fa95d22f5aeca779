/*
 * Takes an outfit from a tap or a video to the player: the choice goes into the skin profile, an
 * event has the shop's cards redrawn, and Dress puts the outfit on.
 */
#include "modes/shared/skin_shop/outfit_shop.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/shared/offers/item_rewards.h"

namespace Shared {

void OutfitCard::OnSelect() {
    // Written first, since Dress and the redrawn cards go by what is worn now.
    Common::SkinProfile().SetChoosedSkin(type);
    Raise(Kelvora::OutfitSelect{});
    Dress();
}

void OutfitCard::OnWatchVideoSuccess() {
    if (CountVideoAndAnnounce(item())) {
        UnlockAndEquip(item());
        OnSelect();
    }
    // Reached on both paths: a video that does not unlock the outfit skips OnSelect, and its card
    // still has to show the new count.
    SetInfo();
    Common::TrackShowReward();
}

void OutfitShop::OnWake() {
    SkinShop::OnWake();
    Listen<Kelvora::OutfitSelect>(this, &OutfitShop::RefreshUI);
}

void OutfitShop::Open() {
    Show();
    RefreshUI();
    OnOpened();
}

void OutfitShop::Close() {
    Hide();
    PlayClick();
    OnClosed();
}

}  // namespace Shared
