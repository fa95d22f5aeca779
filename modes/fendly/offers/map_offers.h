#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/offers/reward_handler.h"
#include "modes/shared/offers/skin_offers.h"

namespace Fendly {

/// An offer on the plaza. Its last video unlocks and equips the item, ahead of the claim.
class fyRewardOnMap : public Shared::ItemOffer {
public:
    explicit fyRewardOnMap(SharedItem item) : ItemOffer(item) {}

private:
    virtual void OnUnlock() {}

    void OnWatchVideoSuccess() override;
};

class fySkinRewardOnMap : public fyRewardOnMap {
public:
    using fyRewardOnMap::fyRewardOnMap;

private:
    std::string Placement() const override;
    void OnUnlock() override;
};

/// The weapon comes into the player's hand with the claim, which refreshes the slap cards.
class fySlapRewardOnMap : public fyRewardOnMap {
public:
    using fyRewardOnMap::fyRewardOnMap;

private:
    std::string Placement() const override { return "slap_" + item.name(); }
};

class fySkinMapManager : public Shared::SkinOffers {
private:
    std::vector<CharacterType> Candidates() const override;
    Ref<Shared::MapOffer> TakeOffer(CharacterType type, Vec3 position, Quat rotation) override;
};

class fyRewardHandler : public Shared::RewardHandler {
private:
    void OnClaimed(const SharedItem& item) override;
};

}  // namespace Fendly
