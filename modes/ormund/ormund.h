#pragma once

#include "hub/enums.h"
#include "hub/kit/namespaces.h"
#include "modes/shared/shared.h"

/// The mode of the road and the eight houses: buy zibbits as they walk by, steal them from rivals' houses and keep
/// your own locked.
namespace Ormund {

namespace Tags {
inline constexpr const char* Player = "Player";  // the player, and the vehicle that he rides
inline constexpr const char* Rival = "Enemy";
}  // namespace Tags

}  // namespace Ormund
