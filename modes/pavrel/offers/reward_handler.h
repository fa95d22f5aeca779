#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/offers/reward_handler.h"

namespace Pavrel {

/// Puts what the hub's video panel grants on the running race: coil bonuses, the slap in hand, the new skin.
class pz_RewardHandler : public Shared::RewardHandler {
private:
    void OnClaimed(const SharedItem& item) override;
    void OnVideoCounted() override;
};

/// After a skin, slap or coil has been owned and equipped by any road.
void ApplyEquipped(const SharedItem& item);

}  // namespace Pavrel
