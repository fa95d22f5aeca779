#pragma once

#include "modes/lunvik/interface/data/enums.h"

namespace Ormund {
class RewardStand;
}

namespace Lunvik {

/// A pad with a pet on it: after its videos the pet is the player's, follows at once and adds to the income.
class PetStand : public Component {
public:
    PetType type{};
    Ref<Ormund::RewardStand> stand;

    void ShowProgress();

private:
    void OnStart() override;
    void OnVideo();
    int Needed() const;
};

/// A pad with a ride on it. A ride that the player holds is ridden at once, from the pad, as often as the player likes.
class VehicleStand : public Component {
public:
    VehicleType type{};
    Ref<Ormund::RewardStand> stand;

private:
    void OnStart() override;
};

/// A pad with a shield or a magic key for a video. It stays for the next one.
class BoosterStand : public Component {
public:
    BoosterType type{};
    Ref<Ormund::RewardStand> stand;

private:
    void OnStart() override;
};

}  // namespace Lunvik
