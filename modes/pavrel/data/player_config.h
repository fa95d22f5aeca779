#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/runner/runner.h"

namespace Pavrel {

/// The tuning of the player's templates, from data/pavrel/player.json. The speed table replaces its speed at every
/// set-up.
using PlayerConfig = Shared::RunnerConfig;
using Shared::JumpState;
using Shared::StateMove;

PlayerConfig LoadPlayerConfig();

}  // namespace Pavrel
