/*
 * Answers two events: a watched video is counted, and a claim is handed over. Both handlers first
 * look for a shared item in the event; when there is one they deal with it here, and otherwise the
 * deriving mode's CountOwnReward or ClaimOwnReward takes its place.
 */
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
    // The last video unlocks the item but does not equip it; that waits for the claim.
    if (watched >= item.videosNeeded()) item.Unlock();
    return {item.icon(), watched, item.videosNeeded()};
}

namespace {

/// A coil, slap or skin whose row is missing or of another kind: nothing can be counted or given for it.
bool IsBroken(RewardType type, const std::optional<SharedItem>& item) {
    const bool shared = type == RewardType::Coil || type == RewardType::Slap || type == RewardType::Skin;
    if (shared && !item) Log::Error("RewardHandler: the {} reward carries no row of its kind.", type);
    // For other reward types a missing item is normal and goes on to the mode.
    return shared && !item;
}

}  // namespace

void RewardHandler::OnAdWatched(const AdWatchedSuccessEvent& event) {
    const auto item = SharedItem::Of(event.RewardType, event.ItemData);
    if (IsBroken(event.RewardType, item)) return;
    const auto [icon, watched, needed] = item ? Count(*item) : CountOwnReward(event);
    SharedProfile().Save();
    // A mode that leaves CountOwnReward as it is reports 0 of 1 here, which is not complete.
    Raise(RefreshUpgradeUIPanelEvent{watched, needed, watched >= needed});
    Raise(RefreshSkinShopEvent{});
    Raise(FinishWatchingAd{event.RewardType, event.ItemData, icon, watched, needed});
    OnVideoCounted();
}

void RewardHandler::OnRequestClaim(const RequestClaimRewardEvent& event) {
    const auto item = SharedItem::Of(event.RewardType, event.ItemData);
    if (IsBroken(event.RewardType, item)) return;
    if (item) {
        UnlockAndEquip(*item);
        OnClaimed(*item);
    } else {
        ClaimOwnReward(event.RewardType);
    }
    Raise(CloseUpgradeUIPanelEvent{});
    Raise(RefreshSkinShopEvent{});
}

}  // namespace Shared
