#pragma once

#include "modes/shared/runner/runner_animator.h"

namespace Shared {

/// What an `AgentBot` asks of its model, beyond what a player does.
class BotAnimator1 : public RunnerAnimator {
public:
    /// A jump that nothing else cuts into.
    void TakeOff() {
        animator->ResetTrigger(RunnerParameters::IDLE);
        animator->ResetTrigger(RunnerParameters::MELEE_ATTACK);
        Moving(false);
        JumpTrigger();
        Jump(true);
    }

    /// Drops whatever was about to play, and stands up at full speed.
    void Recover() {
        using namespace RunnerParameters;
        for (const ParameterId trigger : {GOT_HIT, IS_JUMP, MELEE_ATTACK}) animator->ResetTrigger(trigger);
        animator->SetSpeed(1);
        SetIDle();
    }
};

}  // namespace Shared
