#pragma once

#include "modes/shared/economy/pref_keys.h"

namespace Vannoch {

/// The keys of the mode's save: the shared ones, and these of its own.
struct PlayerProfileParamater : Shared::HouseSaveKeys {
    static constexpr const char* Carry = "Carry";
    static constexpr const char* CarryLevel = "c_l";
    static constexpr const char* UnlockedFloorLevel = "u_f_l";
    static constexpr const char* UnlockedHolderCount = "u_h_count";
    static constexpr const char* PLACE_B = "P_B";
    static constexpr const char* HolderVideos = "k_h_v_w";
    static constexpr const char* SlotMapping = "k_slot_mapping";
    static constexpr const char* UNLOCKED_HIDE_SPOTS = "u_h_spots";
    static constexpr const char* HIDE_SPOT_VIDEO_WATCHED = "h_s_v_w";
    static constexpr const char* BoosterVideos = "b_v_w";
};

}  // namespace Vannoch
