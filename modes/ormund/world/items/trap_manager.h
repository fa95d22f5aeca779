#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/trap/trap.h"

namespace Ormund {

/// The mode's traps: those the player places and keeps from one visit to the next, those that guard rivals' houses,
/// and the trap stands on the map that give one for a video.
class TrapManager : public Component {
public:
    /// Traps are set this far below the walkable ground, and their models stand as high on them.
    static constexpr float SetDepth = 0.3f;  // metres

    Ref<PosSpawnManager> points;
    int trapCount = 0;  // stands on the map
    std::vector<WeaponType> traps{WeaponType::BearTrap, WeaponType::SpikeTrap, WeaponType::GunTurret};

    /// The player's saved traps, back where they were, and the stands begin to come.
    void SetInfo();

    /// One of the player's, in front of him, if he holds one of the kind. Whether it was placed.
    bool PlaceTrap(WeaponType type, Vec3 position);

    /// A trap of that kind for that house.
    void Place(WeaponType type, Vec3 position, int houseId);

    WeaponType GetRandomTrapType() const { return Random().Pick(traps); }
    void Spawn(WeaponType type);

    /// How many of that kind the player holds.
    static int Held(WeaponType type);

private:
    Task SpawnTrapRewardOnMap();
    void OnSprung(Trap& trap);
    void OnEmpty(GunTurret& turret);
    static std::vector<Vec3>& SavedPositions(WeaponType type);
    static void ChangeHeld(WeaponType type, int change);
};

}  // namespace Ormund
