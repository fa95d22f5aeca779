/*
 * Gathers the names under which the race's progress is stored, the mode's own and the shared ones
 * alike, so that `PlayerProfile` loads and saves through one namespace.
 */
#pragma once

#include "modes/shared/economy/pref_keys.h"

namespace Pavrel {

/// The keys of the mode's save. Those taken from `Shared` are other modes' too.
namespace PlayerProfileParamater {
using Shared::PrefKeys::Boosters;
using Shared::PrefKeys::Cash;
using Shared::PrefKeys::DoubleCash;
using Shared::PrefKeys::DoubleSpeed;
using Shared::PrefKeys::MONNEY_BONUS;
using Shared::PrefKeys::MonneyBonusLevel;
using Shared::PrefKeys::Rebirth;
using Shared::PrefKeys::Speed;
using Shared::PrefKeys::SpeedLevel;

// Progress is found again only by the exact text, capitals included: a changed key leaves the old
// value behind and the next load starts from the default.
inline constexpr const char* HEALTH = "h";
inline constexpr const char* HealthLevel = "h_l";
inline constexpr const char* DoubleHealth = "d_h";
inline constexpr const char* SummonAll = "s_a";
inline constexpr const char* SummonRandom = "s_r";
inline constexpr const char* NukeAll = "N_A";
inline constexpr const char* CurrentWorldType = "CurrentWorldType";
inline constexpr const char* SavedCurrentHealth = "SavedCurrentHealth";
inline constexpr const char* UnlockedWorlds = "UnlockedWorlds";
inline constexpr const char* WorldVideos = "w_v_w";
inline constexpr const char* BoosterVideos = "pz_b_v_w";
}  // namespace PlayerProfileParamater

}  // namespace Pavrel
