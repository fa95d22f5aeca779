#pragma once

#include <optional>

#include "modes/lunvik/interface/data/tables.h"
#include "modes/lunvik/interface/events.h"
#include "modes/shared/houses/side_profiles.h"

namespace Lunvik {

// The parts of the player's save that the profile hands out. Their keys and formats are the road mode's, so they are
// read and written by the code that both house modes share; what differs here is what is held from the start, and
// that changes are told on this mode's events. None writes the store between two saves of the profile.

/// Boosters held and running.
class BoosterProfiles : public Shared::BoosterProfiles {
public:
    /// Never below 0, and never past the most a count holds. Both raise this mode's event with the new count.
    void ChangeShield(int value) { Ormund::ChangeHeld<ShieldEvent>(shield, value); }
    void ChangeMagicKey(int value) { Ormund::ChangeHeld<MagicKeyEvent>(magicKey, value); }
};

/// Traps, weapons, vehicles and pets, and the videos watched toward each.
class InventoryProfiles : public Shared::InventoryProfiles {
public:
    /// Owned from the start, here, whatever the save says.
    static constexpr VehicleType HeldVehicles[] = {VehicleType::Tiger, VehicleType::ThunderDragon};
    static constexpr WeaponType HeldWeapon = WeaponType::InfinitySlap;

    void Load(const Tables& tables);

    /// What is held from the start is this mode's gift, and the list is shared: the save keeps it only where the
    /// list held it before.
    void Save() const;

    /// Never below 0. Each raises this mode's event with the new count.
    void ChangeBearTrap(int value) { Ormund::ChangeHeld<BearTrapEvent>(bearTrap, value); }
    void ChangeSpikeTrap(int value) { Ormund::ChangeHeld<SpikeTrapEvent>(spikeTrap, value); }
    void ChangeGunTurret(int value) { Ormund::ChangeHeld<GunTurretEvent>(gunTurret, value); }

private:
    std::vector<VehicleType> givenVehicles;  // held from the start, and not in the save
};

/// Skins owned and worn. "skin_equip" is written only when the skin was changed here.
using Ormund::OutfitProfiles;

/// Whether the first chest was taken.
using Ormund::MiniEventProfile;

/// The house's level and what its upgrades added, and the luck rule of the tree rivals' road.
using Ormund::UpgradeBaseLevelProfiles;

/// Floor 2 of the player's road-mode house.
class HouseProfile {
public:
    bool isUnlocked = false;

    void Load(int houseId);
    void Save(int houseId) const;

    bool IsHouseFloor2Unlocked() const { return isUnlocked; }
    void SaveHouseFloor2UnlockState() { isUnlocked = true; }
};

/// The home slots' keys. The home saves its slots through `SaveSlot`; the profile's whole save asks the home to.
class LVHouseProfile {
public:
    /// What a slot's keys hold. `unlocked` is empty when the save has no word on it.
    struct Slot {
        int zibbit = -1;  // an `LVZibbitType`, or -1 for none
        int money = 0;
        std::optional<bool> unlocked;
    };

    /// Saves every slot of the running home; none runs before the world is up.
    Callback<> saveAllSlots;

    void Load() {}
    void Save() const;

    void SaveSlot(int slotIndex, std::optional<LVZibbitType> zibbit, int money, bool unlock) const;
    Slot LoadSlot(int slotIndex) const;
};

}  // namespace Lunvik
