#pragma once

/// The keys of the mode's save. No other mode reads or writes them.
namespace Dravik::dkPlayerPrefKey {

inline constexpr const char* ListPackours = "ListPackours";
inline constexpr const char* CurrentFuel = "CurrentFuel";
inline constexpr const char* DK_ZIBBIT_UNLOCK = "DK_ZIBBIT_UNLOCK";
inline constexpr const char* SHOP_SLOTS = "dk_s_i_purchase";
inline constexpr const char* RocketSpawned = "dk_rocket";

}  // namespace Dravik::dkPlayerPrefKey
