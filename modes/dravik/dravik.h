#pragma once

#include "hub/hub.h"
#include "modes/shared/shared.h"

/// Zibbit Hunt: an open map where every kind of zibbit waits to be found once, for a collection book.
namespace Dravik {

using namespace Common;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Bot = "LvBotAi";
}  // namespace Tags

}  // namespace Dravik
