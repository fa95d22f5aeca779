#pragma once

#include "modes/shared/houses/pref_keys.h"

/// The keys of the mode's save beside those that it shares with the Lunvik mode: names and formats are fixed.
namespace Ormund::PlayerPrefKey {

inline constexpr const char* GAME_MODE = "game_m";
inline constexpr const char* ZIBBTIT_CUBELAND_IN_HOUSE = "b_m_i_h";
inline constexpr const char* FIRST_OPEN_NEW = "f_o_new";

inline constexpr const char* SEASON_INDEX = "season_i";
inline constexpr const char* SEASON_TIME = "season_t";

/// With the player's house id: floor 2 of the second world.
inline constexpr const char* HOUSE_FLOOR2_CUBELAND = "House_{}_Floor2Unlocked_Craft";

}  // namespace Ormund::PlayerPrefKey
