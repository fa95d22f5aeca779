#pragma once

#include "modes/ormund/interface/profile/pref_keys.h"

/// The keys of the mode's save. All but these few are the road mode's, under the same names and formats, so both
/// modes read and write one save.
namespace Lunvik::PlayerPrefKey {

using namespace Ormund::PlayerPrefKey;

inline constexpr const char* SNOW = "snow";
inline constexpr const char* STRENGTH = "STRENGTH";
inline constexpr const char* CHARACTER_USING = "LvCharacterUsing";
inline constexpr const char* LV_ZIBBIT_UNLOCK = "LV_ZIBBIT_UNLOCK";

/// With the slot's index in decimal right after.
inline constexpr const char* SLOT_ZIBBIT = "slot_zibbit_";
inline constexpr const char* SLOT_MONEY = "slot_money_";
inline constexpr const char* SLOT_UNLOCK = "slot_unlock_";

}  // namespace Lunvik::PlayerPrefKey
