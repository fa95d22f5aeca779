#pragma once

#include <string_view>

#include "hub/profile/pref_keys.h"

/// The keys that the mode reads and writes. "Gold", "Gem", "Rank" and "ava_player" belong to other modes: they are read
/// here and never written.
namespace Quarrow::PlayerPrefKey {

inline constexpr std::string_view GAME_LEVEL = "g_l";
inline constexpr std::string_view GOLD = "Gold";
inline constexpr std::string_view GEM = "Gem";
inline constexpr std::string_view RANK = "Rank";
inline constexpr std::string_view AVA_PLAYER = "ava_player";
inline constexpr std::string_view NO_ADS = Common::PlayerPrefKey::NO_ADS;
inline constexpr std::string_view ZIBBIT_UNLOCK_BITS = "zibbit_unlock_bits";

}  // namespace Quarrow::PlayerPrefKey
