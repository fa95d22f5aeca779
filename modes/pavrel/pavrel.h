#pragma once

#include "hub/enums.h"
#include "hub/hub.h"
#include "modes/shared/shared.h"

/// The race: run a lane for cash while enemies sweep down it, over three worlds.
namespace Pavrel {

using namespace Common;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Rival = "AIPlayer";
inline constexpr const char* FinishLine = "67FinishLine";
}  // namespace Tags

}  // namespace Pavrel
