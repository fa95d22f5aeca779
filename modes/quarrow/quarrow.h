#pragma once

#include "hub/enums.h"
#include "hub/hub.h"
#include "modes/shared/shared.h"

namespace Shared {
class ParticleImageController;
}

/// Eleven obstacle courses in a row, raced against runners, with zibbit figures to find on the way.
namespace Quarrow {

using namespace Common;
using Shared::ParticleImageController;

// The mode's own, where the hub has one of the same name: the hub's is written out in full.
namespace PlayerPrefKey {}
class AudioManager;
class NetworkErrorPanel;
enum class LoopType : std::int32_t;

/// What the triggers of the courses, and the characters that meet them, are tagged.
namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Agent = "Enemy";
}  // namespace Tags

}  // namespace Quarrow
