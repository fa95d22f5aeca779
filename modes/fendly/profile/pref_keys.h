#pragma once

#include "modes/shared/economy/pref_keys.h"

/// The keys of the mode's save.
namespace Fendly::fyPlayerPrefKey {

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

inline constexpr const char* AllSLot = "a_s";
inline constexpr const char* SlotZibbitTypes = "s_b_t";
inline constexpr const char* SlotMoney = "s_m";
inline constexpr const char* X2Speed = "b_sp";
inline constexpr const char* X2Gold = "b_go";
inline constexpr const char* AdsWatchedX2SPeed = "b_adssp";
inline constexpr const char* AdsWatchedX2Gold = "b_adsgo";
inline constexpr const char* HasNewZibbit = "h_n_b";

}  // namespace Fendly::fyPlayerPrefKey
