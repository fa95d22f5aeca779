/*
 * Gives the save's key texts one place as compile-time constants, so both house modes read and
 * write the same entries. Only the text in quotes reaches the save: a constant can be renamed
 * freely, while a changed text would leave the stored value behind under the old key.
 */
#pragma once

#include "modes/shared/economy/pref_keys.h"

/// The keys of the save that the two house modes share, under the same names and in the same formats; "b_i_h", "b_u"
/// and "latest_zibbdit" are every zibbit-keeping mode's. Names and formats are fixed.
namespace Ormund::PlayerPrefKey {

using Shared::PrefKeys::LATEST_ZIBBTIT;
using Shared::PrefKeys::ZIBBTIT_IN_HOUSE;
using Shared::PrefKeys::ZIBBTIT_UNLOCK;

// The five keys from here to LEVEL begin with a capital in the save, unlike the lower-case ones
// after them.
inline constexpr const char* GOLD = "Gold";
inline constexpr const char* GEM = "Gem";
inline constexpr const char* CUP = "Cup";
inline constexpr const char* RANK = "Rank";
inline constexpr const char* LEVEL = "Level";
inline constexpr const char* AVA_PLAYER = "ava_player";
// The spelling is part of the key, here and in "fist_o_ios" and "choosed_skin"; a corrected word
// would be a different key.
inline constexpr const char* GET_ZIBBTIT_RATTING = "get_zibbdit_ratting";
inline constexpr const char* SERVER_TYPE = "server_t";
inline constexpr const char* FIRST_OPEN_IOS = "fist_o_ios";

inline constexpr const char* SHIELD = "shield";
inline constexpr const char* MAGIC_KEY = "magic_key";
inline constexpr const char* TIME_X2GOLD = "time_x2gold";
inline constexpr const char* TIME_FREEZE_AI = "time_freeze_ai";
inline constexpr const char* BEAR_TRAP = "bear_trap";
inline constexpr const char* SPIKE_TRAP = "spike_trap";
inline constexpr const char* GUN_TURRET = "gun_turret";
inline constexpr const char* PET_UNLOCKED = "pet_unlocked";
inline constexpr const char* PET_USE = "pet_use";
inline constexpr const char* VEHICLE_UNLOCKED = "vehicle_unlocked";
inline constexpr const char* VEHICLE_EQUIP = "vehicle_equip";
// The three keys that end in "_used" are entries of their own beside "bear_trap", "spike_trap" and
// "gun_turret", so writing one does not touch the other.
inline constexpr const char* BEAR_TRAP_USED = "bear_trap_used";
inline constexpr const char* SPIKE_TRAP_USED = "spike_trap_used";
inline constexpr const char* GUN_TURRET_USED = "gun_turret_used";
// The text ends in the singular though the constant is plural, as it does for vehicles and skins.
inline constexpr const char* PET_INFO_REWARDS = "pet_info_reward";
inline constexpr const char* VEHICLE_INFO_REWARDS = "vehicle_info_reward";
inline constexpr const char* WEAPON_INVENTORY = "w_i";
inline constexpr const char* FIRST_COLLECTED = "first_collected";
inline constexpr const char* SKIN_UNLOCKED = "skin_unlocked";
inline constexpr const char* SKIN_EQUIP = "skin_equip";
inline constexpr const char* CHOOSED_SKIN = "choosed_skin";
inline constexpr const char* SKIN_INFO_REWARDS = "skin_info_reward";
inline constexpr const char* PLAYER_HOUSE_LEVEL = "player_house_level";
inline constexpr const char* UPGRADE_PROFIT = "upgrade_profit";
inline constexpr const char* BONUS_LOCK_TIME = "bonus_lock_time";
inline constexpr const char* LUCK = "luck";
inline constexpr const char* OFFLINE_EARN = "offline_earn";

/// With the player's house id: floor 2 of the normal world.
inline constexpr const char* HOUSE_FLOOR2 = "House_{}_Floor2Unlocked";

}  // namespace Ormund::PlayerPrefKey
