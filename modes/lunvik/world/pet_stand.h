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

    /// For a pet not held yet: the count of its videos on the pad.
    void Init();
    void ShowProgress();

private:
    void OnWake() override;
    void OnVideo();
    int Needed() const;
};

/// Arms the pet pads at the start: those of pets the player holds go.
class PetManager : public Component {
public:
    std::vector<Ref<PetStand>> petOnMaps;

    void Init();
};

/// A pad with a ride for videos: after as many as its row asks, the ride is the player's and is ridden at once. The
/// count is saved, so the pad goes on from it next time.
class VehicleVideoStand : public Component {
public:
    VehicleType type{};
    Ref<Ormund::RewardStand> stand;

    void Init();
    void RefreshVehicleRewardState();
    int GetCurrentWatchedAdsCount() const;

private:
    void OnWake() override;
    void OnVideo();
    int Needed() const;
};

/// Arms the ride pads at the start: those of rides the player holds go.
class VehicleManager : public Component {
public:
    std::vector<Ref<VehicleVideoStand>> vehicleOnMaps;

    void Init();
};

/// A pad with a ride on it. A ride that the player holds is ridden at once, from the pad, as often as the player likes.
class VehicleStand : public Component {
public:
    VehicleType type{};
    Ref<Ormund::RewardStand> stand;

private:
    void OnStart() override;
};

/// A pad with a shield or a magic key for a video, which uses it up.
class BoosterStand : public Component {
public:
    BoosterType type{};
    Ref<Ormund::RewardStand> stand;

private:
    void OnStart() override;
};

}  // namespace Lunvik
