#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/offers/map_offer.h"
#include "modes/shared/offers/reward_handler.h"

namespace Glastor {

/// The player wears, holds and feels an item that has just been won: skin, slap or coil.
void ApplyEquipped(const SharedItem& item);

/// A pad on a chapter's map for one of the hub's shared items. Standing on it fills its ring; a full ring plays a
/// video, and the last video it needs unlocks and equips the item.
///
/// The three kinds tell the world of a video in orders of their own, which the reports downstream rely on.
class RewardOnMap : public Shared::ItemOffer {
public:
    explicit RewardOnMap(SharedItem item) : ItemOffer(item) {}

protected:
    /// Counts the video, saves the count and shows it. Returns the videos watched.
    int CountVideo();

    /// Tells the mode's panels and the other pads of the same kind.
    void Announce(int watched) const;

    /// With the last video: unlocks, equips and wears the item, and the pad goes.
    void UnlockIfDone(int watched);

private:
    virtual void Report() const {}
};

class CoilRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "coil_" + item.name(); }
    void OnWatchVideoSuccess() override;
    void Report() const override;
};

class SlapRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "slap_" + item.name(); }
    void OnWatchVideoSuccess() override;
    void Report() const override;
};

class SkinOnMapController : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    std::string Placement() const override { return "skin_map_" + item.name(); }
    void OnWatchVideoSuccess() override;
};

}  // namespace Glastor

namespace Common {

/// Answers the hub's video-progress panel while the mode runs: a claimed item is worn at once.
class Glas_RewardHandler : public Shared::RewardHandler {
private:
    void OnClaimed(const SharedItem& item) override;
};

}  // namespace Common
