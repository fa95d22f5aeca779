#pragma once

#include "modes/shared/runner/runner_animator.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// For the player and the rivals alike.
namespace AnimatorParameters = Shared::RunnerParameters;

using Vh_PlayerAnimator = Shared::RunnerAnimator;

}  // namespace Vannoch
