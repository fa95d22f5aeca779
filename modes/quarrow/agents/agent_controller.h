#pragma once

#include "modes/quarrow/agents/agent_movement.h"
#include "modes/quarrow/player/character.h"

namespace Quarrow {

/// A runner: it races the course over the graph until it dies, dances at the finish, or the course changes.
class AgentController : public Component {
public:
    Ref<AgentMovement> Movement;
    Ref<CharacterHumanoidAnimation> Animation;
    Ref<CharacterVisual> Visual;
    Ref<CharacterHealth> Health;
    Ref<CharacterEffectsController> EffectsController;
    Ref<CharacterAttack> Attack;
    Ref<AnimatorEventListener> AnimatorEventListener;
    AgentState CurrentState = AgentState::Idle;
    Vec2 victoryDanceDurationRange{5, 10};  // seconds

    bool isVictoryActive() const { return dancing; }

    void SetInfo();
    /// Ignored while it reels from another hit. With knock-back it is flung; without, it stands still a moment.
    void OnRecieveDamage(float damage, SlapType damageType, Ref<Transform> attacker = {}, bool applyKnockback = false,
                         std::optional<Color> overrideFlashColor = {});
    void ApplyStun(float duration);
    void UpdateMovementState();
    void PlayVictoryDanceAndReturnToPool();
    // A runner does not swing: its clips' events reach it and change nothing.
    void OnGetHit() {}
    void OnDealDamage() {}
    void OnEndAttack() {}

private:
    void BindAnimatorEvents();
    void OnEnable() override;
    void OnDisable() override;

    void OnDeath();
    void StartStunSequence(SlapType damageType);
    void OnStunCompleted();
    void OnGetHitSequenceCompleted();
    Task VictoryDance();

    TaskHandle victoryRoutine;
    bool dancing = false;
};

namespace Agent {
/// Would feel what stands in a runner's way; the runners go by their graph alone.
class AgentObstacleSensor : public Component {};
/// The plain base of a runner's thinking parts.
class _AIBaseQW : public Component {};
}  // namespace Agent

}  // namespace Quarrow
