/*
 * Adapts the shared side profiles to this mode's save and handles the keys of its home slots.
 * Loading an inventory adds gifts on top of what is stored, and saving takes the gifted vehicles
 * out again, so both rely on givenVehicles. Each slot has its own set of keys by index, and an
 * empty slot is a case of its own.
 */
#include "modes/lunvik/interface/profile/side_profiles.h"

#include "engine/platform/log.h"
#include "hub/save/saved.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/profile/pref_keys.h"

namespace Lunvik {
namespace {

namespace Key = PlayerPrefKey;

constexpr int MostSlotMoney = std::numeric_limits<int>::max();

std::string SlotKey(const char* prefix, int slotIndex) {
    return fmt::format("{}{}", prefix, slotIndex);
}

}  // namespace

void InventoryProfiles::Load(const Tables& tables) {
    Shared::InventoryProfiles::Load(tables);
    // The road mode's own starting vehicles are its, not ours: only what the save holds stays.
    const auto stored = Saved::List(Key::VEHICLE_UNLOCKED);
    std::erase_if(vehicleUnlocked, [&](VehicleType vehicle) {
        // A vehicle without a row stays, as does one whose unlock type isn't Included; of the
        // rest, only those in the stored list stay.
        const auto row = tables.rawVehicleData.Find(vehicle);
        return row && row->UnlockType == UnlockType::Included &&
               std::ranges::find(stored, static_cast<int>(vehicle)) == stored.end();
    });
    givenVehicles.clear();
    // Has to follow the removal: a held vehicle dropped there is given back here and noted as a
    // gift, so Save leaves it out.
    for (const VehicleType vehicle : HeldVehicles) {
        if (std::ranges::find(vehicleUnlocked, vehicle) != vehicleUnlocked.end()) continue;
        vehicleUnlocked.push_back(vehicle);
        givenVehicles.push_back(vehicle);
    }
    int& held = weaponInventory[static_cast<int>(HeldWeapon)];
    // A stored count of 0 becomes 1, and a higher one stands.
    held = std::max(held, 1);
}

void InventoryProfiles::Save() const {
    // A copy, so that the running profile keeps its gifts while the stored list goes without them.
    Shared::InventoryProfiles saved = *this;
    for (const VehicleType given : givenVehicles) {
        if (const auto entry = std::ranges::find(saved.vehicleUnlocked, given); entry != saved.vehicleUnlocked.end()) {
            saved.vehicleUnlocked.erase(entry);
        }
    }
    saved.Save();
}

void HouseProfile::Load(int houseId) {
    // The key is itself a format string that takes the house id, hence the runtime format.
    isUnlocked = Saved::Flag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2), houseId));
}

void HouseProfile::Save(int houseId) const {
    Saved::SetFlag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2), houseId), isUnlocked);
}

void LVHouseProfile::Save() const {
    if (!saveAllSlots)
        return Log::Warning("[LVHouseProfile] Skip Save because GameController or LvHouseManager is null");
    saveAllSlots();
}

void LVHouseProfile::SaveSlot(int slotIndex, std::optional<LVZibbitType> zibbit, int money, bool unlock) const {
    Store::SetInt(SlotKey(Key::SLOT_ZIBBIT, slotIndex), zibbit ? static_cast<int>(*zibbit) : -1);
    // With no zibbit and money 50, the slot stores -1 and 0. A negative amount is stored as 0 too.
    Store::SetInt(SlotKey(Key::SLOT_MONEY, slotIndex), zibbit ? std::max(money, 0) : 0);
    Saved::SetFlag(SlotKey(Key::SLOT_UNLOCK, slotIndex), unlock);
}

LVHouseProfile::Slot LVHouseProfile::LoadSlot(int slotIndex) const {
    Slot slot;
    // A number that is no zibbit of this mode leaves the slot empty, and an empty slot holds no money.
    const int zibbit = Store::GetInt(SlotKey(Key::SLOT_ZIBBIT, slotIndex), -1);
    if (zibbit >= 0 && zibbit < LVZibbitCount) {
        slot.zibbit = zibbit;
        slot.money = Saved::Int(SlotKey(Key::SLOT_MONEY, slotIndex), 0, 0, MostSlotMoney);
    }
    const std::string unlockKey = SlotKey(Key::SLOT_UNLOCK, slotIndex);
    if (Store::Has(unlockKey)) slot.unlocked = Saved::Flag(unlockKey);
    return slot;
}

}  // namespace Lunvik
