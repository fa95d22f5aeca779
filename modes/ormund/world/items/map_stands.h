#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/offers/map_offer.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Ormund {

/// A skin of the hub on a stand. Each video counts toward it; the last one hides the stand and puts the skin on, and
/// the hub's progress panel then makes it the player's.
class SkinOnMap : public Shared::ItemOffer {
public:
    explicit SkinOnMap(Common::SharedItem item) : ItemOffer(item) {}

    /// Its skin becomes the character of the shared profile, saved, and the mode list marks it.
    void SelectSkin();

private:
    /// Refused while the player is hit or stunned, and while the hub's progress panel is up.
    void OnTriggerEnter(Collider& other) override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

/// The stands that stay on the map: skins, pets and rides that take a few videos each, the magic key, and the pad that
/// opens floor 2 of the player's house.
class MapStands : public Component {
public:
    template <class Kind>
    struct Offer {
        Ref<RewardStand> stand;
        Kind type{};
    };

    std::vector<Offer<PetType>> pets;
    std::vector<Offer<VehicleType>> vehicles;
    std::vector<Ref<SkinOnMap>> skinOnMaps;
    Ref<RewardStand> magicKey;
    Ref<RewardStand> floor2;

    void SetInfo();

    /// Hides the skin stands whose skin the player holds, and counts afresh on the others.
    void InitSkins();

private:
    void OnEnable() override;
    void OnPetVideo(RewardStand& stand);
    void OnVehicleVideo(RewardStand& stand);
    void ShowProgress(RewardStand& stand, int watched, int needed, std::string_view name);
};

}  // namespace Ormund
