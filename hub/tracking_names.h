/*
 * Fixes the text of the shared analytics events and of their parameter keys as constants, so that
 * two callers cannot spell one differently. `inline` lets any number of source files include them
 * without a clash at link time.
 */
#pragma once

#include "hub/hub.h"

namespace Common {

/// The analytics events that the hub and the modes share.
namespace TrackingEvent {
inline constexpr const char* SHOW_INTERSTITIAL = "show_interstitial";
inline constexpr const char* SHOW_REWARD = "show_reward";
inline constexpr const char* WATCH_VIDEO = "watch_video";
// The text is plural and the constant is singular, so use the constant rather than typing the
// name.
inline constexpr const char* LOAD_ASSET = "load_assets";
inline constexpr const char* UNLOCK = "unlock";
inline constexpr const char* REBIRTH = "rebirth";
inline constexpr const char* DIE = "die";
inline constexpr const char* SELECTED_CHAPTER = "selected_chapter";
inline constexpr const char* CHECK_POINT = "check_point";
}  // namespace TrackingEvent

namespace TrackingParamater {
inline constexpr const char* STATUS = "status";
inline constexpr const char* TYPE = "type";
inline constexpr const char* ID = "id";
inline constexpr const char* POINT = "point";
inline constexpr const char* TIME = "time";
inline constexpr const char* MODE = "mode";
inline constexpr const char* LEVEL = "level";
}  // namespace TrackingParamater

}  // namespace Common
