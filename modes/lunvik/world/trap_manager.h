#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/trap/trap.h"

namespace Lunvik {

using Ormund::BearTrap;
using Ormund::Bullet;
using Ormund::GunTurret;
using Ormund::SpikeTrap;

/// The player's traps: won at stands, counted in the inventory, and remembered where they were laid. The giants'
/// rivals walk over traps unharmed, so none is laid on this map: the counts wait for the road's homes.
class TrapManager : public Component {
public:
    std::vector<WeaponType> traps{WeaponType::BearTrap, WeaponType::SpikeTrap, WeaponType::GunTurret};
    std::vector<Ref<BearTrap>> BearTraps;
    std::vector<Ref<SpikeTrap>> SpikeTraps;
    std::vector<Ref<GunTurret>> GunTurrets;
    int trapCount = 0;  // trap stands on the map

    WeaponType GetRandomTrapType() const { return Random().Pick(traps); }

    /// A trap laid by a home of the road: none is laid on this map.
    void Place(WeaponType, Vec3, int) {}
    void Spawn(WeaponType) {}

    /// One of the player's, out of the inventory, and its place kept.
    void PlaceTrap(WeaponType type, Vec3 posPlace, int id);
    void UseTrap(WeaponType type);
    void AddTrapToListUsed(WeaponType type, Vec3 posPlace);

    /// Every laid trap that still stands goes, as the server changes.
    void ClearTraps();

    /// One more of a trap kind in the inventory; any other weapon adds nothing.
    static void AddTrapToInventory(WeaponType type);
};

/// A stand that gives one trap of its kind for a video, and then goes.
class TrapReward : public Component {
public:
    WeaponType weaponType{};
    Ref<Ormund::RewardStand> stand;

    /// The video's reward: one trap of the kind, and one stand fewer on the map.
    void AddTrapToInventory();

private:
    void OnStart() override;
};

}  // namespace Lunvik
