#pragma once

// What the mode reports to analytics.
namespace Fendly {

namespace TrackingEventLucky {
inline constexpr const char* REBIRTH_COUNT = "rebirth_count";
inline constexpr const char* ZIBBIT_CATCH = "zibbit_catch";
inline constexpr const char* SPEED_UPGRADE = "speed_upgrade";
inline constexpr const char* DIE_COUNT = "die_count";
}  // namespace TrackingEventLucky

namespace TrackingParameterLucky {
inline constexpr const char* COUNT = "count";
}

}  // namespace Fendly
