#pragma once

#include "modes/shared/agent_bot/agent_bot.h"

// What any `AgentBot` can do. An action is made once and serves every visit of its state.
namespace Shared {

/// An action of a `Bot`, which outlives it. Those below serve a bot whatever its states; a mode's own, on its own
/// bot, may also ask for a state.
template <class Bot = AgentBotBody>
class BotAction : public FSMAction {
public:
    BotAction(FSMState& state, Bot& bot) : FSMAction(state), bot(bot) {}

protected:
    void Decide() { bot.Mind().DecideNextGoal(); }
    void GoTo(auto state) { bot.behaviour1->ChangeState(state); }

    /// Hands over to the jump when the agent has reached a link.
    bool JumpsOverLink() {
        const bool onLink = bot.navAgent->IsOnLink();
        if (onLink) bot.GoToJump();
        return onLink;
    }

    Bot& bot;
};

class BotIdleAction1 : public BotAction<> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    float timer = 0;
};

/// Runs to the nearest shelter and waits there for a few seconds.
class BotFindHideSpotAction1 : public BotAction<> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool isWaiting = false;
};

/// Hops across a link of the mesh, catches its breath, and goes on with what it was doing.
class BotJumpAction1 : public BotAction<> {
public:
    BotJumpAction1(FSMState& state, AgentBotBody& bot, float restAfterJump = 1.5f)
        : BotAction(state, bot), restAfterJump(restAfterJump) {}

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    void StartJumpSequence();
    void Land(Vec3 end);
    void ResumePreviousTask();

    float restAfterJump;  // seconds on the far side before it goes on
    bool _isWaitingAfterJump = false;
    float _waitTimer = 0;
    Tween _jumpTween;
};

/// Chases `currentAttackTarget` for a while and slaps it when it is in reach.
class BotAttackAction1 : public BotAction<> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    void Chase(Vec3 target, float dt);
    void LookAtTarget(Vec3 target, float dt);
    void PerformAttack();

    float chaseTimer = 0;
    float updatePathTimer = 0;
    double nextAttackTime = 0;
};

class BotDieAction1 : public BotAction<> {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    float _respawnTimer = 0;
};

class BotFindTargetAction1 : public BotAction<> {
public:
    using BotAction::BotAction;
};

}  // namespace Shared
