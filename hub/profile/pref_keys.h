/*
 * Names the store entries of the shared profile. These texts tie existing saves to the code: if
 * one is changed, the old value is no longer found and the reader's fallback applies.
 */
#pragma once

#include <string_view>

/// The keys of the shared profile.
namespace Common::PlayerPrefKey {

inline constexpr std::string_view IS_CHOOSE_CHARACTER = "I_C_C";
inline constexpr std::string_view CHOOSE_CHARACTER_TYPE = "C_C_T";
inline constexpr std::string_view SAVED_GENDER = "SavedGender";
inline constexpr std::string_view NO_ADS = "no_ads";
// VideoCounter stores this as id and count in turn: "3,2" means two videos for id 3.
inline constexpr std::string_view GAME_ID_VIDEO_WATCHED = "g_i_v_w";
inline constexpr std::string_view IS_RATE_5_STAR = "IsRate5Star";

// Holds one number per CharacterType, in enumeration order, with 1 for owned.
inline constexpr std::string_view SKIN_SHOP = "skin_s";
inline constexpr std::string_view SKIN_EQUIP = "skin_equip";
inline constexpr std::string_view SKIN_VIDEO_WATCHED = "outfit_video_watched";

inline constexpr std::string_view SLAP_SHOP = "slap_s";
inline constexpr std::string_view SLAP_EQUIP = "slap_equip";
inline constexpr std::string_view SLAP_VIDEO_WATCHED = "s_v_w";

inline constexpr std::string_view COIL_SHOP = "c_s";
inline constexpr std::string_view COIL_EQUIP = "c_equip";  // stored under this name followed by "_LIST"
inline constexpr std::string_view COIL_VIDEO_WATCHED = "c_v_w";

}  // namespace Common::PlayerPrefKey
