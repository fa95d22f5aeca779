#pragma once

#include "art/art.h"
#include "core/core.h"
#include "hub/hub.h"
#include "hub/kit/namespaces.h"
#include "modes/shared/shared.h"

/// Sky Tower: a climb from checkpoint to checkpoint, past traps and rivals.
namespace Kelvora {

using namespace Core;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Bot = "KvBotAi";
inline constexpr const char* Summit = "KvPointEnd";
inline constexpr const char* Blower = "KvBlowerBox";
}  // namespace Tags

}  // namespace Kelvora
