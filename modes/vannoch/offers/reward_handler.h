#pragma once

#include "modes/shared/offers/reward_handler.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Makes the player, the item bar and the outfit pads match an item that has just been won and equipped.
void ApplyEquipped(const SharedItem& item);

}  // namespace Vannoch

namespace Common {

/// Besides the shared items, it counts and grants the mode's two boosters.
class Vh_RewardHandler : public Shared::RewardHandler {
private:
    void OnClaimed(const SharedItem& item) override { Vannoch::ApplyEquipped(item); }
    void OnVideoCounted() override;
    Progress CountOwnReward(const AdWatchedSuccessEvent& event) override;
    void ClaimOwnReward(RewardType type) override;
};

}  // namespace Common
