#pragma once

#include "hub/tracking_names.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/offers/item_rewards.h"
#include "modes/shared/offers/pad_offer.h"
#include "modes/shared/offers/skin_offers.h"

namespace Pavrel {

/// A pad of the start area. Its last video unlocks and equips the item, ahead of the claim.
class RewardOnMap : public Shared::PadOffer {
public:
    explicit RewardOnMap(SharedItem item) : PadOffer(item) {}

protected:
    void ApplyEquipped() override;

private:
    bool IsSteppedOnByPlayer(Collider& other) const override;
    void ReportUnlock() override { Shared::TrackItem(TrackingEvent::UNLOCK, item); }
};

using CoilRewardOnMap = RewardOnMap;
using SlapOnMapControlller = RewardOnMap;

/// A skin on offer at one of the course's skin points; it counts no unlock of its own. Once it has unlocked its skin
/// its point stays empty until the course is prepared again, so that no new offer starts under a player who stands
/// still.
class SkinOnMapController : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    void ApplyEquipped() override;
    void ReportUnlock() override {}
};

/// Keeps the next skins that the player lacks on the course's skin points.
class pz_SkinMapManager : public Shared::SkinOffers {
public:
    void SpawnSkinsForMap(const std::vector<Ref<Transform>>& points);

private:
    void OnStart() override {}  // the course places them when it is prepared
    std::vector<CharacterType> Candidates() const override;
    Ref<Shared::MapOffer> TakeOffer(CharacterType type, Vec3 position, Quat rotation) override;
};

}  // namespace Pavrel
