#pragma once

#include "modes/shared/offers/map_offer.h"
#include "modes/shared/offers/reward_handler.h"

namespace Quarrow {

using Common::SharedItem;

/// A coil, a slap or a skin on a pad of a course. Every video counts towards the item in the shared profile; the last
/// one makes it the player's and puts it on.
class RewardOnMap : public Shared::ItemOffer {
public:
    explicit RewardOnMap(SharedItem item) : ItemOffer(item) {}

private:
    /// An item that the table does not lock is the player's already.
    bool IsTaken() const override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

using CoilRewardOnMap = RewardOnMap;
using SlapOnMapControlller = RewardOnMap;
using SkinOnMapController = RewardOnMap;

/// While the mode runs, the hub's video-progress panel comes back here: its further videos count, and its claim
/// wears the item at once.
class RewardHandler : public Shared::RewardHandler {
    void OnClaimed(const SharedItem& item) override;
};

/// Makes the player wear and hold what the shared profile now says, and every panel show it.
void ApplyItemChange(const SharedItem& item);

}  // namespace Quarrow
