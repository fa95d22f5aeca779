#pragma once

#include "hub/events.h"
#include "modes/shared/offers/item_rewards.h"

namespace Shared {

/// While it is enabled, it answers the video-progress panel in place of the hub: it counts the further videos, and
/// hands over what is claimed. A mode adds what that means on its map, and any rewards of its own.
class RewardHandler : public Component {
protected:
    struct Progress {
        Sprite icon;
        int watched = 0;
        int needed = 1;
    };

private:
    /// The item is owned, equipped and saved by now.
    virtual void OnClaimed(const Common::SharedItem& item) = 0;

    virtual void OnVideoCounted() {}

    // For rewards that are no skin, slap or coil.
    virtual Progress CountOwnReward(const Common::AdWatchedSuccessEvent&) { return {}; }
    virtual void ClaimOwnReward(Common::RewardType) {}

    void OnWake() override;
    void OnEnable() override { Common::RewardSystemStatus::Current().IsGameplayHandlerActive = true; }
    void OnDisable() override { Common::RewardSystemStatus::Current().IsGameplayHandlerActive = false; }
    void OnAdWatched(const Common::AdWatchedSuccessEvent& event);
    void OnRequestClaim(const Common::RequestClaimRewardEvent& event);
    static Progress Count(const Common::SharedItem& item);
};

/// The slots apply a claimed slap or coil by themselves; a claimed outfit is put on at once.
class DressingRewardHandler : public RewardHandler {
private:
    /// Dresses the player in the outfit that is worn now.
    virtual void Dress() = 0;

    void OnClaimed(const Common::SharedItem& item) override {
        if (item.rewardType() == Common::RewardType::Skin) Dress();
    }
};

}  // namespace Shared
