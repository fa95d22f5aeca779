#pragma once

#include "modes/shared/agent_bot/agent_bot.h"
#include "modes/shared/agent_bot/bot_actions.h"
#include "modes/shared/agent_bot/pavrel/ai_state.h"

// The race's own actions, which Wave Escape's rivals borrow.
namespace Pavrel {

using RaceBot = Shared::AgentBot<AiState>;

/// Wanders towards one of the places where bots start.
class BotMoveAction1 : public Shared::BotAction<RaceBot> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    float timerInternal = 0;
};

/// Reacts to `CurrentHitEffect`, stays stunned, and then gets up or dies.
class BotGotHitAction1 : public Shared::BotAction<RaceBot> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    /// Returns the seconds of the stun.
    float React();

    float stunDuration = 0;
    float timer = 0;
    bool hasExploded = false;
};

}  // namespace Pavrel
