#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "modes/shared/houses/tables.h"

// The parts of the player's save that both house modes hand out, under the same keys and in the same formats. Each
// reads and writes its own keys, when the profile tells it to; none writes the store in between.
namespace Ormund {
using Engine::Vec3;

/// A held count (traps, shields, keys, weapons) after a change: never below 0, never past the most one holds.
int ChangedHeldCount(int count, int value);

/// Changes a held count and tells the new one in an `Event`. Each mode raises its own kind of event.
template <class Event>
void ChangeHeld(int& count, int value) {
    count = ChangedHeldCount(count, value);
    Common::Raise(Event{count});
}

/// Skins owned, worn, and the videos watched toward each.
class OutfitProfiles {
public:
    std::vector<CharacterType> skinUnlocked;
    CharacterType skinEquip = CharacterType::Default;
    std::map<CharacterType, int> skinInfoRewards;
    int choosedSkin = 0;  // 1 once a character was picked; rivals start only then

    void Load();

    /// The videos watched toward a skin, without adding it to the saved counts.
    int Watched(CharacterType type) const;

    /// "skin_equip" is the hub's: it is written only when the skin was changed here since the load.
    void Save();

private:
    CharacterType loadedSkin = CharacterType::Default;
};

class MiniEventProfile {
public:
    int firstCollected = 0;  // 1 once the first chest was taken

    void Load();
    void Save() const;
};

/// The house's level and what its upgrades added, and the luck rule of the road.
class UpgradeBaseLevelProfiles {
public:
    float profit = 0;  // a fraction, added to the gold rate
    float bonusLockTime = 0;
    float luck = 0;
    float offlineEarn = 0;  // minutes; shown, never paid
    int houseLevel = 1;     // one above the last level once every level is bought

    explicit UpgradeBaseLevelProfiles(const Tables& tables) : tables(&tables) {}

    void Load();
    void Save() const;

    /// The bracket that the luck falls in: the last one when it is below every bracket or above them all.
    const RawZibbitRateByLuck* GetRawZibbitRateByLuck() const;

    /// The row's road weight, raised by its rarity's bonus in that bracket.
    int CaculateRateByLuck(const RawZibbit& row) const;

private:
    const Tables* tables;
};

/// The side profiles that both house modes keep, each mode with its own boosters, inventory and house. They are read
/// and written together, the house's for the house of `houseId`.
template <class Booster, class Inventory, class House>
class HouseModeProfiles {
public:
    Booster boosterProfile;
    Inventory inventoryProfile;
    House houseProfile;
    MiniEventProfile miniEventProfile;
    OutfitProfiles outfitProfile;
    UpgradeBaseLevelProfiles upgradeBaseLevelProfiles;

    explicit HouseModeProfiles(const Tables& tables) : upgradeBaseLevelProfiles(tables) {}

protected:
    template <class ModeTables>
    void LoadSideProfiles(const ModeTables& tables, int houseId) {
        houseProfile.Load(houseId);
        boosterProfile.Load();
        inventoryProfile.Load(tables);
        miniEventProfile.Load();
        outfitProfile.Load();
        upgradeBaseLevelProfiles.Load();
    }

    void SaveSideProfiles(int houseId) {
        boosterProfile.Save();
        inventoryProfile.Save();
        houseProfile.Save(houseId);
        miniEventProfile.Save();
        outfitProfile.Save();
        upgradeBaseLevelProfiles.Save();
    }
};

}  // namespace Ormund

namespace Shared {
using Engine::Vec3;
using Ormund::PetType;
using Ormund::VehicleType;
using Ormund::WeaponType;

/// Boosters held and running. Each house mode adds the changes that tell the new count on its own events.
class BoosterProfiles {
public:
    int shield = 0;
    int magicKey = 0;
    float timeX2Gold = 0;  // seconds left
    float timeFreezeAI = 0;
    float goldRateBooster = 1;  // not saved
    float speedRateAI = 1;      // not saved

    void Load();
    void Save() const;

    int GetShield() const { return shield; }
    int GetMagicKey() const { return magicKey; }
};

/// Traps, weapons, vehicles and pets, and the videos watched toward each. Each house mode adds the changes that tell
/// the new trap counts on its own events.
class InventoryProfiles {
public:
    static constexpr int MostEquippedPets = 3;
    static constexpr int MostPlacedTraps = 64;  // of each kind

    int bearTrap = 0;
    int spikeTrap = 0;
    int gunTurret = 0;
    std::vector<Vec3> posBearTrapUsed;
    std::vector<Vec3> posSpikeTrapUsed;
    std::vector<Vec3> posGunTurretUsed;
    std::vector<PetType> petUnlocked;
    std::vector<PetType> petEquip;
    float goldPercentBonusPet = 0;  // not saved: the mode's set-up sums it
    std::vector<VehicleType> vehicleUnlocked;
    VehicleType vehicleEquip = VehicleType::None;
    float vehicleBonusSpeed = 1;
    float goldPercentBonusVehicle = 0;
    std::map<PetType, int> petInfoRewards;
    std::map<VehicleType, int> vehicleInfoRewards;
    std::vector<int> weaponInventory;  // the count held, by `WeaponType`

    /// What is held from the start is owned after it, whatever the save says.
    void Load(const Ormund::Tables& tables);
    void Save() const;

    /// Adds to the count of the weapon, which is never below 0.
    void AddWeaponInventory(WeaponType type, int value = 1);
    int GetWeaponQuantity(WeaponType type) const;
};

}  // namespace Shared
