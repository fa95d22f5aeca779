#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// The keys of the mode's save.
namespace PlayerProfileParamater {
// Shared with other modes.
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

// The mode's own.
inline constexpr const char* Carry = "Carry";
inline constexpr const char* CarryLevel = "c_l";
inline constexpr const char* UnlockedFloorLevel = "u_f_l";
inline constexpr const char* UnlockedHolderCount = "u_h_count";
inline constexpr const char* PLACE_B = "P_B";
inline constexpr const char* HolderVideos = "k_h_v_w";
inline constexpr const char* SlotMapping = "k_slot_mapping";
inline constexpr const char* UNLOCKED_HIDE_SPOTS = "u_h_spots";
inline constexpr const char* HIDE_SPOT_VIDEO_WATCHED = "h_s_v_w";
inline constexpr const char* BoosterVideos = "b_v_w";
}  // namespace PlayerProfileParamater

}  // namespace Vannoch
