#pragma once

#include "modes/ormund/interface/events.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/houses/side_profiles.h"

namespace Ormund {

class PlayerProfiles;

// The parts of the player's save that the profile hands out beside those of every house mode. Each reads and writes
// its own keys, when the profile tells it to; none writes the store in between.

/// Boosters held and running.
class BoosterProfiles : public Shared::BoosterProfiles {
public:
    /// Never below 0. Both raise their event with the new count.
    void ChangeShield(int value) { ChangeHeld<ShieldEvent>(shield, value); }
    void ChangeMagicKey(int value) { ChangeHeld<MagicKeyEvent>(magicKey, value); }
};

/// Traps, weapons, vehicles and pets, and the videos watched toward each.
class InventoryProfiles : public Shared::InventoryProfiles {
public:
    /// Never below 0. Each raises its event with the new count.
    void ChangeBearTrap(int value) { ChangeHeld<BearTrapEvent>(bearTrap, value); }
    void ChangeSpikeTrap(int value) { ChangeHeld<SpikeTrapEvent>(spikeTrap, value); }
    void ChangeGunTurret(int value) { ChangeHeld<GunTurretEvent>(gunTurret, value); }
};

/// Floor 2 of the player's house, in each world.
class HouseProfile {
public:
    bool isUnlocked = false;
    bool isUnlockCubelandMode = false;
    PlayerProfiles* playerProfile = nullptr;

    void Load(int houseId);
    void Save(int houseId) const;

    /// For the world that the player is in.
    bool IsHouseFloor2Unlocked() const;
    void SaveHouseFloor2UnlockState();
};

class SeasonProfiles {
public:
    int SeasonTime = 0;  // seconds left of the running event
    int SeasonIndex = 0;

    void Load();
    void Save() const;
    void SetSeasonTime(int value) { SeasonTime = value; }
    void SetSeasonIndex(int value) { SeasonIndex = value; }
};

}  // namespace Ormund
