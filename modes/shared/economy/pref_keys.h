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

namespace Shared {

/// Every shared key at once, for a mode whose save takes in all of them. The mode's own keys derive from it and add
/// theirs beside these; a name of its own must not repeat one of these.
struct HouseSaveKeys {
    static constexpr const char* Cash = PrefKeys::Cash;
    static constexpr const char* Speed = PrefKeys::Speed;
    static constexpr const char* Rebirth = PrefKeys::Rebirth;
    static constexpr const char* MONNEY_BONUS = PrefKeys::MONNEY_BONUS;
    static constexpr const char* DoubleCash = PrefKeys::DoubleCash;
    static constexpr const char* DoubleSpeed = PrefKeys::DoubleSpeed;
    static constexpr const char* SpeedLevel = PrefKeys::SpeedLevel;
    static constexpr const char* MonneyBonusLevel = PrefKeys::MonneyBonusLevel;
    static constexpr const char* TotalMonneyEarn = PrefKeys::TotalMonneyEarn;
    static constexpr const char* TotalSpeedEarn = PrefKeys::TotalSpeedEarn;
    static constexpr const char* ZIBBTIT_IN_HOUSE = PrefKeys::ZIBBTIT_IN_HOUSE;
    static constexpr const char* ZIBBTIT_UNLOCK = PrefKeys::ZIBBTIT_UNLOCK;
    static constexpr const char* LATEST_ZIBBTIT = PrefKeys::LATEST_ZIBBTIT;
    static constexpr const char* Boosters = PrefKeys::Boosters;
};

}  // namespace Shared
