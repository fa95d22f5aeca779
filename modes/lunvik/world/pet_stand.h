#pragma once

#include "modes/lunvik/interface/data/enums.h"

namespace Ormund {
class RewardStand;
}

namespace Lunvik {

/// A pad with a pet on it: after its videos the pet is the player's, follows at once and adds to the income.
class PetRewardOnMap : public Component {
public:
    PetType petType{};
    Ref<Ormund::RewardStand> stand;

    /// The videos watched over those the pet needs, on the stand.
    void SetInfoReward();

private:
    void OnStart() override;
    void OnRewardComplete();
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

/// A pad with a shield or a magic key for a video. One video takes it away.
class BoosterReward : public Component {
public:
    BoosterType boosterType{};
    Ref<Ormund::RewardStand> stand;

    void AddBooster();

private:
    void OnStart() override;
};

/// Whether a collider is the player, free to fill a stand's ring: one who is hit or stunned must step in again.
bool IsPlayerFreeToFill(Collider& other);

}  // namespace Lunvik
