#pragma once

/// The keys of the progress that follows the player from mode to mode. A mode's own keys take these in.
namespace Shared::PrefKeys {

inline constexpr const char* Cash = "c";
inline constexpr const char* Speed = "S";
inline constexpr const char* Rebirth = "r";
inline constexpr const char* MONNEY_BONUS = "m_b";
inline constexpr const char* DoubleCash = "d_c";
inline constexpr const char* DoubleSpeed = "d_s";
inline constexpr const char* SpeedLevel = "s_l";
inline constexpr const char* MonneyBonusLevel = "m_l";
inline constexpr const char* TotalMonneyEarn = "t_m_e";
inline constexpr const char* TotalSpeedEarn = "t_s_e";
inline constexpr const char* ZIBBTIT_IN_HOUSE = "b_i_h";
inline constexpr const char* ZIBBTIT_UNLOCK = "b_u";
inline constexpr const char* LATEST_ZIBBTIT = "latest_zibbdit";
inline constexpr const char* Boosters = "booster_unlock_list";

}  // namespace Shared::PrefKeys
