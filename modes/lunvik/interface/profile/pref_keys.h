/*
 * Gathers the store's key names in one namespace, which the profile code reaches through a short
 * alias. The using lines re-export the other mode's constants rather than copy their text, so a
 * shared key can't drift apart between the modes. The strings are what the save is found by:
 * changing one leaves the value stored under the old name unread.
 */
#pragma once

#include "modes/shared/houses/pref_keys.h"

/// The keys of the mode's save. All but these few are the road mode's, under the same names and formats, so both
/// modes read and write one save.
namespace Lunvik::PlayerPrefKey {

// Shared with the road mode.
using Ormund::PlayerPrefKey::AVA_PLAYER;
using Ormund::PlayerPrefKey::BEAR_TRAP;
using Ormund::PlayerPrefKey::BEAR_TRAP_USED;
using Ormund::PlayerPrefKey::BONUS_LOCK_TIME;
using Ormund::PlayerPrefKey::CHOOSED_SKIN;
using Ormund::PlayerPrefKey::CUP;
using Ormund::PlayerPrefKey::FIRST_COLLECTED;
using Ormund::PlayerPrefKey::FIRST_OPEN_IOS;
using Ormund::PlayerPrefKey::GEM;
using Ormund::PlayerPrefKey::GET_ZIBBTIT_RATTING;
using Ormund::PlayerPrefKey::GOLD;
using Ormund::PlayerPrefKey::GUN_TURRET;
using Ormund::PlayerPrefKey::GUN_TURRET_USED;
using Ormund::PlayerPrefKey::HOUSE_FLOOR2;
using Ormund::PlayerPrefKey::LATEST_ZIBBTIT;
using Ormund::PlayerPrefKey::LEVEL;
using Ormund::PlayerPrefKey::LUCK;
using Ormund::PlayerPrefKey::MAGIC_KEY;
using Ormund::PlayerPrefKey::OFFLINE_EARN;
using Ormund::PlayerPrefKey::PET_INFO_REWARDS;
using Ormund::PlayerPrefKey::PET_UNLOCKED;
using Ormund::PlayerPrefKey::PET_USE;
using Ormund::PlayerPrefKey::PLAYER_HOUSE_LEVEL;
using Ormund::PlayerPrefKey::RANK;
using Ormund::PlayerPrefKey::SERVER_TYPE;
using Ormund::PlayerPrefKey::SHIELD;
using Ormund::PlayerPrefKey::SKIN_EQUIP;
using Ormund::PlayerPrefKey::SKIN_INFO_REWARDS;
using Ormund::PlayerPrefKey::SKIN_UNLOCKED;
using Ormund::PlayerPrefKey::SPIKE_TRAP;
using Ormund::PlayerPrefKey::SPIKE_TRAP_USED;
using Ormund::PlayerPrefKey::TIME_FREEZE_AI;
using Ormund::PlayerPrefKey::TIME_X2GOLD;
using Ormund::PlayerPrefKey::UPGRADE_PROFIT;
using Ormund::PlayerPrefKey::VEHICLE_EQUIP;
using Ormund::PlayerPrefKey::VEHICLE_INFO_REWARDS;
using Ormund::PlayerPrefKey::VEHICLE_UNLOCKED;
using Ormund::PlayerPrefKey::WEAPON_INVENTORY;
using Ormund::PlayerPrefKey::ZIBBTIT_IN_HOUSE;
using Ormund::PlayerPrefKey::ZIBBTIT_UNLOCK;

inline constexpr const char* SNOW = "snow";
// Holds a level counted from 0, written by each upgrade as well as by the whole save.
inline constexpr const char* STRENGTH = "STRENGTH";
inline constexpr const char* CHARACTER_USING = "LvCharacterUsing";
// A list of zibbit numbers in order of arrival; numbers out of range and repeats are dropped on
// load.
inline constexpr const char* LV_ZIBBIT_UNLOCK = "LV_ZIBBIT_UNLOCK";

/// With the slot's index in decimal right after.
inline constexpr const char* SLOT_ZIBBIT = "slot_zibbit_";
// Slot 3 keeps its money under slot_money_3. SaveSlot writes 0 here whenever the slot has no
// zibbit.
inline constexpr const char* SLOT_MONEY = "slot_money_";
// A missing key differs from a stored false: LoadSlot then leaves unlocked empty.
inline constexpr const char* SLOT_UNLOCK = "slot_unlock_";

}  // namespace Lunvik::PlayerPrefKey
