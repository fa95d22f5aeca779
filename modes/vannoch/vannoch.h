#pragma once

#include "hub/enums.h"
#include "hub/hub.h"

/// The mode in which zibbits are carried home between waves that sweep the map.
namespace Vannoch {

using namespace Common;

/// The id of the house that the player owns.
inline constexpr int PlayerHouseId = 0;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Rival = "AIPlayer";
inline constexpr const char* Wave = "Tsunami";
inline constexpr const char* SoundZone = "SoundZone";
}  // namespace Tags

}  // namespace Vannoch
