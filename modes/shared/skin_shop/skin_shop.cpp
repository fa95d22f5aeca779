/*
 * Draws each skin card from the profile and sends a tap on it to wearing, cash or video. The shop
 * redraws its cards on an event, and first builds those still waiting in laterCards.
 */
#include "modes/shared/skin_shop/skin_shop.h"

#include "engine/ui/image.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

void SkinCard::SetInfo() {
    const SharedItem skin = item();
    // A granted skin is unlocked and saved when a card first shows it; later redraws find it
    // unlocked and do not save again.
    if (skin.buyType() == BuyType::Granted && !skin.IsUnlocked()) {
        skin.Unlock();
        SharedProfile().Save();
    }
    CharacterImage->SetSprite(skin.icon());
    if (sellerNote) sellerNote->SetActive(!IsWearable());

    // All go off first, because at most one branch below turns something on. A cash skin that is
    // not wearable, with showsCashPrice off, gets none.
    DisableAllButtons();
    if (IsWearable()) {
        (skin.IsEquipped() ? btnSelected : btnSelect)->SetActive(true);
    } else if (skin.buyType() == BuyType::Video) {
        ShowVideoPrice(skin.videosWatched(), skin.videosNeeded());
    } else if (skin.buyType() == BuyType::Cash && showsCashPrice) {
        ShowCashPrice(cashPrice());
    }
}

int SkinCard::cashPrice() const {
    return Hub().rawCharacterTypeData.Find(type)->Cash;
}

void SkinCard::OnBtnClick() {
    if (IsWearable()) {
        OnOwnedTap();
    } else if (item().buyType() == BuyType::Cash) {
        OnBuyWithCash();
    } else if (item().buyType() == BuyType::Video) {
        OnBuyWithVideo();
    }
}

void SkinCard::OnBuyWithVideo() {
    ShowRewarded(Placement(), {this, &SkinCard::OnWatchVideoSuccess});
}

void SkinShop::OnWake() {
    Listen<RefreshSkinShopEvent>(this, &SkinShop::RefreshUI);
}

void SkinShop::RefreshCards() {
    // Must come before the loop: a builder may push its card into skinItems, which would upset the
    // iteration.
    AddLaterCards(static_cast<int>(laterCards.size()));
    for (const auto& card : skinItems) card->SetInfo();
}

bool SkinShop::AddLaterCards(int count) {
    for (; count > 0 && !laterCards.empty(); --count) {
        // Taken off the queue before it runs, so it runs once. With 10 waiting, a count of 4
        // leaves 6 and returns true; with 3 waiting it empties the queue and returns false.
        const auto add = std::move(laterCards.front());
        laterCards.pop_front();
        add();
    }
    return !laterCards.empty();
}

}  // namespace Shared
