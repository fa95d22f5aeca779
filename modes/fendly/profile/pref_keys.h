#pragma once

#include "modes/shared/economy/pref_keys.h"

namespace Fendly {

/// The keys of the mode's save: the shared ones, and these of its own.
struct fyPlayerPrefKey : Shared::HouseSaveKeys {
    static constexpr const char* AllSLot = "a_s";
    static constexpr const char* SlotZibbitTypes = "s_b_t";
    static constexpr const char* SlotMoney = "s_m";
    static constexpr const char* X2Speed = "b_sp";
    static constexpr const char* X2Gold = "b_go";
    static constexpr const char* AdsWatchedX2SPeed = "b_adssp";
    static constexpr const char* AdsWatchedX2Gold = "b_adsgo";
    static constexpr const char* HasNewZibbit = "h_n_b";
};

}  // namespace Fendly
