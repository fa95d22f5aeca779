#pragma once

#include "modes/shared/economy/pref_keys.h"

namespace Vannoch {

/// The keys of the mode's save.
namespace PlayerProfileParamater {
using Shared::PrefKeys::Boosters;
using Shared::PrefKeys::Cash;
using Shared::PrefKeys::DoubleCash;
using Shared::PrefKeys::DoubleSpeed;
using Shared::PrefKeys::LATEST_ZIBBTIT;
using Shared::PrefKeys::MONNEY_BONUS;
using Shared::PrefKeys::MonneyBonusLevel;
using Shared::PrefKeys::Rebirth;
using Shared::PrefKeys::Speed;
using Shared::PrefKeys::SpeedLevel;
using Shared::PrefKeys::TotalMonneyEarn;
using Shared::PrefKeys::TotalSpeedEarn;
using Shared::PrefKeys::ZIBBTIT_IN_HOUSE;
using Shared::PrefKeys::ZIBBTIT_UNLOCK;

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
