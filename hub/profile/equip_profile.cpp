/*
 * Loads, changes and writes back the slaps and coils that the player owns and wears. The ownership
 * lists start empty and are indexed by item type, so Load or SetShopInfo has to run before an item
 * is unlocked.
 */
#include "hub/profile/equip_profile.h"

#include "hub/events.h"
#include "hub/save/saved.h"

namespace Common {
namespace {

std::string EquippedCoilsKey() {
    return fmt::format("{}_LIST", PlayerPrefKey::COIL_EQUIP);
}

}  // namespace

void CommonEquipProfile::Load() {
    slapEquip = Saved::Enum(PlayerPrefKey::SLAP_EQUIP, SlapType::NormalSlap);
    // A stored None also falls back, so a slap is equipped after each load.
    if (slapEquip == SlapType::None) slapEquip = SlapType::NormalSlap;

    // No play wears more than three coils and a claim's fourth: a damaged list that wore one a thousand times would
    // add its bonus up a thousand times.
    equippedCoils.clear();
    for (const int number : Saved::List(EquippedCoilsKey())) {
        if (std::ssize(equippedCoils) == MostToggledCoils + 1) break;
        // A number that names no coil is dropped and takes up none of the four places.
        if (const auto coil = EnumFromNumber<CoilType>(number)) equippedCoils.push_back(*coil);
    }
    SetShopInfo();
    slapVideos.Load();
    coilVideos.Load();
}

void CommonEquipProfile::SetShopInfo() {
    Slaps = Saved::LoadOrInitializeItemList<SlapType>(PlayerPrefKey::SLAP_SHOP);
    Coils = Saved::LoadOrInitializeItemList<CoilType>(PlayerPrefKey::COIL_SHOP);
    // Marked as owned on each load, so the fallback slap above is one the player has.
    SetUnlockSlap(SlapType::NormalSlap);
}

void CommonEquipProfile::Save() const {
    std::vector<int> coilNumbers;
    for (const CoilType coil : equippedCoils) coilNumbers.push_back(static_cast<int>(coil));

    CommonPlayerPrefsExtension::SetListInt(PlayerPrefKey::SLAP_SHOP, Slaps);
    Saved::SetEnum(PlayerPrefKey::SLAP_EQUIP, slapEquip);
    CommonPlayerPrefsExtension::SetListInt(PlayerPrefKey::COIL_SHOP, Coils);
    CommonPlayerPrefsExtension::SetListInt(EquippedCoilsKey(), coilNumbers);
    slapVideos.Save();
    coilVideos.Save();
}

void CommonEquipProfile::UseChange(SlapType slap) {
    // Set before the event, so a listener that asks for the current slap gets the new one.
    slapEquip = slap;
    Raise(EquipChangeWeaponEvent{});
    Save();
}

bool CommonEquipProfile::IsCoilEquipped(CoilType type) const {
    return std::ranges::find(equippedCoils, type) != equippedCoils.end();
}

bool CommonEquipProfile::ToggleEquipCoil(CoilType type) {
    if (IsCoilEquipped(type)) {
        equippedCoils.erase(std::ranges::find(equippedCoils, type));
    } else if (std::ssize(equippedCoils) >= MostToggledCoils) {
        // Nothing has changed, so nothing is saved. With four coils on, taking one off still
        // leaves three, and a new coil is refused until another comes off.
        return false;
    } else {
        equippedCoils.push_back(type);
    }
    Save();
    return true;
}

}  // namespace Common
