#include "modes/shared/offers/reward_handler.h"

#include "hub/game_manager.h"

namespace Shared {
using namespace Common;

void RewardHandler::OnWake() {
    Listen(this, &RewardHandler::OnAdWatched);
    Listen(this, &RewardHandler::OnRequestClaim);
}

RewardHandler::Progress RewardHandler::Count(const SharedItem& item) {
    const int watched = item.CountVideo();
    if (watched >= item.videosNeeded()) item.Unlock();
    return {item.icon(), watched, item.videosNeeded()};
}

void RewardHandler::OnAdWatched(const AdWatchedSuccessEvent& event) {
    const auto item = SharedItem::Of(event.RewardType, event.ItemData);
    const auto [icon, watched, needed] = item ? Count(*item) : CountOwnReward(event);
    SharedProfile().Save();
    Raise(RefreshUpgradeUIPanelEvent{watched, needed, watched >= needed});
    Raise(RefreshSkinShopEvent{});
    Raise(FinishWatchingAd{event.RewardType, event.ItemData, icon, watched, needed});
    OnVideoCounted();
}

void RewardHandler::OnRequestClaim(const RequestClaimRewardEvent& event) {
    if (const auto item = SharedItem::Of(event.RewardType, event.ItemData)) {
        UnlockAndEquip(*item);
        OnClaimed(*item);
    } else {
        ClaimOwnReward(event.RewardType);
    }
    Raise(CloseUpgradeUIPanelEvent{});
    Raise(RefreshSkinShopEvent{});
}

}  // namespace Shared
