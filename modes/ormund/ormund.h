#pragma once

#include "hub/enums.h"
#include "hub/hub.h"
#include "modes/shared/shared.h"

namespace Shared {
class ParticleImageController;
}

/// The mode of the road and the eight houses: buy zibbits as they walk by, steal them from rivals' houses and keep
/// your own locked.
namespace Ormund {

using namespace Common;
using Shared::ParticleImageController;

// The mode's own, where the hub has one of the same name: the hub's is written out in full.
class AudioManager;
class SettingPanel;
enum class ButtonSettingType : std::uint8_t;
enum class EffectType : std::uint8_t;

namespace Tags {
inline constexpr const char* Player = "Player";  // the player, and the vehicle that he rides
inline constexpr const char* Rival = "Enemy";
}  // namespace Tags

}  // namespace Ormund
