#pragma once

#include "hub/hub.h"
#include "modes/shared/shared.h"

namespace Shared {
class ParticleImageController;
}

/// Sky Tower: a climb from checkpoint to checkpoint, past traps and rivals.
namespace Kelvora {

using namespace Common;
using Shared::ParticleImageController;

// The mode's own, where the hub has one of the same name: the hub's is written out in full.
class AudioManager;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Bot = "KvBotAi";
inline constexpr const char* Summit = "KvPointEnd";
inline constexpr const char* Blower = "KvBlowerBox";
}  // namespace Tags

}  // namespace Kelvora
