#pragma once

#include "modes/shared/offers/pad_offer.h"
#include "modes/shared/offers/skin_offers.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// A pad in the village. Its last video unlocks and equips the item, ahead of the claim.
class RewardOnMap : public Shared::PadOffer {
public:
    explicit RewardOnMap(SharedItem item) : PadOffer(item) {}

private:
    bool IsSteppedOnByPlayer(Collider& other) const override;
    void ApplyEquipped() override;
    void AfterVideoReported() override;
};

class CoilRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    void ReportUnlock() override;
};

class Vh_SlapOnMapControlller : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    void ReportUnlock() override;
};

class SkinRewardOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

    /// The outfit that an object's name, such as "KittySkinOnMap_2", stands for; `Default` when it names none.
    static CharacterType ParseCharacterTypeFromName(std::string name);
};

class SkinMapManager : public Shared::SkinOffers {
private:
    std::vector<CharacterType> Candidates() const override;
    Ref<Shared::MapOffer> TakeOffer(CharacterType type, Vec3 position, Quat rotation) override;
};

}  // namespace Vannoch
