#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Ormund {

/// The stands that stay on the map: pets and rides that take a few videos each, the magic key, and the pad that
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
    Ref<RewardStand> magicKey;
    Ref<RewardStand> floor2;

    void SetInfo();

private:
    void OnPetVideo(RewardStand& stand);
    void OnVehicleVideo(RewardStand& stand);
    void ShowProgress(RewardStand& stand, int watched, int needed, std::string_view name);
};

}  // namespace Ormund
