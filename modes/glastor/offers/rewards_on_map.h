#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/offers/map_offer.h"
#include "modes/shared/offers/reward_handler.h"

namespace Glastor {

/// The player wears, holds and feels an item that has just been won: skin, slap or coil.
void ApplyEquipped(const SharedItem& item);

/// A pad on a chapter's map for one of the hub's shared items. Standing on it fills its ring; a full ring plays a
/// video, and the last video it needs unlocks and equips the item.
class RewardOnMap : public Shared::ItemOffer {
public:
    explicit RewardOnMap(SharedItem item) : ItemOffer(item) {}

private:
    void OnWatchVideoSuccess() override;
    virtual void Report() const {}
};

class CoilRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "coil_" + item.name(); }
    void Report() const override;
};

class SlapRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "slap_" + item.name(); }
    void Report() const override;
};

class SkinOnMapController : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "skin_map_" + item.name(); }
};

}  // namespace Glastor

namespace Common {

/// Answers the hub's video-progress panel while the mode runs: a claimed item is worn at once.
class Glas_RewardHandler : public Shared::RewardHandler {
private:
    void OnClaimed(const SharedItem& item) override { Glastor::ApplyEquipped(item); }
};

}  // namespace Common
