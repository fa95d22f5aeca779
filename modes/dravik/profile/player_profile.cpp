/*
 * Moves the mode's progress between the key-value store and plain members. Courses, fuel and shop
 * slots change in memory and wait for `Save`, while a newly found zibbit kind is stored at once.
 * Indexes are checked before use, so one outside a list reads as locked or 0.
 */
#include "modes/dravik/profile/player_profile.h"

#include <algorithm>

#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/dravik/profile/pref_keys.h"

namespace Dravik {

namespace Keys = dkPlayerPrefKey;

namespace {

// The book holds plain numbers, so both stored and new ones pass through here: a number is a kind
// only if `DKZibbitType` has a value for it.
bool IsKind(int type) {
    return EnumFromNumber<DKZibbitType>(type).has_value();
}

}  // namespace

void ShopSlotProfile::LoadShopSlots() {
    // Padded to six: with fewer, the admin pack could never be owned.
    slotFlags = Saved::List(Keys::SHOP_SLOTS, SlotCount);
}

void ShopSlotProfile::Save() const {
    PlayerPrefsExtension::SetListInt(Keys::SHOP_SLOTS, slotFlags);
}

int ShopSlotProfile::GetShopSlotAtIndex(int index) const {
    if (Has(index)) return slotFlags[index];
    Log::Warning("ShopSlotProfile: no slot {} among {}", index, slotFlags.size());
    return 0;
}

void ShopSlotProfile::SetShopSlotAtIndex(int index, int value) {
    if (!Has(index)) return Log::Warning("ShopSlotProfile: cannot set slot {} among {}", index, slotFlags.size());
    slotFlags[index] = value;
}

// The shop slots are not read here: their own constructor has loaded them before this runs, and a
// later `Load` leaves them as they are in memory.
void Dk_PlayerProfile::Load() {
    currentFuel = Saved::Count(Keys::CurrentFuel);
    SetParkourInfo(ParkourCount);
    LoadDkZibbitUnlock();
    rocketSpawned = Saved::Flag(Keys::RocketSpawned);
}

void Dk_PlayerProfile::Save() const {
    PlayerPrefsExtension::SetListInt(Keys::ListPackours, listPackours);
    Store::SetInt(Keys::CurrentFuel, currentFuel);
    Saved::SetFlag(Keys::RocketSpawned, rocketSpawned);
    SaveDKZibbitUnlock();
    shopSlots.Save();
}

void Dk_PlayerProfile::SetParkourInfo(int totalSlot) {
    listPackours = Saved::List(Keys::ListPackours, totalSlot);
}

bool Dk_PlayerProfile::IsUnlocked(int index) const {
    return index >= 0 && index < std::ssize(listPackours) && listPackours[index] == 1;
}

void Dk_PlayerProfile::SetValueAt(int index) {
    if (index >= 0 && index < std::ssize(listPackours)) listPackours[index] = 1;
}

void Dk_PlayerProfile::LoadDkZibbitUnlock() {
    // Emptied first, so that loading again replaces the book rather than adds to it. For a known
    // kind 3, a stored "3,3" becomes one entry.
    DkZibbitUnlock.clear();
    for (const int type : PlayerPrefsExtension::GetListInt(Keys::DK_ZIBBIT_UNLOCK).value_or(std::vector<int>{})) {
        if (!IsKind(type)) {
            Log::Warning("Dk_PlayerProfile: no zibbit kind {} in the book", type);
        } else if (!IsDkZibbitUnlocked(type)) {
            DkZibbitUnlock.push_back(type);
        }
    }
}

void Dk_PlayerProfile::SaveDKZibbitUnlock() const {
    PlayerPrefsExtension::SetListInt(Keys::DK_ZIBBIT_UNLOCK, DkZibbitUnlock);
}

bool Dk_PlayerProfile::IsDkZibbitUnlocked(int type) const {
    return std::ranges::find(DkZibbitUnlock, type) != DkZibbitUnlock.end();
}

void Dk_PlayerProfile::SetDkZibbitUnlock(int type) {
    // Both refusals come before any write, so finding the same kind again costs no access to the
    // store.
    if (!IsKind(type) || IsDkZibbitUnlocked(type)) return;
    DkZibbitUnlock.push_back(type);
    // Only the book's key is written; other members changed in memory still wait for `Save`.
    SaveDKZibbitUnlock();
    Store::Flush();
}

}  // namespace Dravik
