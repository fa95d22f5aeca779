#pragma once

#include "modes/shared/agent_bot/pavrel/ai_state.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class BotController1;

/// A rival's goals: bring home what it carries; otherwise mostly look for a zibbit, and sometimes dawdle.
class BotBehaviour1 : public Shared::AIBehaviour1<Pavrel::AiState> {
public:
    explicit BotBehaviour1(BotController1& controller);

    void DecideNextGoal() override;
    void ResumePreviousTask() override;

private:
    Pavrel::AiState DrawGoal() const;

    BotController1& controller1;  // it owns this
};

}  // namespace Vannoch
