#pragma once

#include <vector>

#include "core/fsm/fsm.h"
#include "modes/glastor/data/enums.h"
#include "modes/shared/agent_bot/ai_behaviour.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

namespace Glastor {

/// The mind that allies and guards share: a machine of the mode's states.
using AIBehaviour = Shared::AIBehaviour1<AiState>;

/// A volume that knows whether the player stands in it.
class TriggerPlayer : public Component {
public:
    bool triggered = false;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class TeacherAnimator : public Component {
public:
    Ref<Animator> animator;

    void SetIDle();
    void Run(bool on);
    void Attack();
};

class TeacherAI;

/// Patrols, chases the player in its volume, and catches it within 1.2 m.
class TeacherAIBehaviour : public AIBehaviour {
public:
    explicit TeacherAIBehaviour(TeacherAI& teacher);

    /// A guard only ever goes back to its patrol.
    void DecideNextGoal() override { ChangeState(AiState::Move); }
};

/// A guard on the navigation mesh that walks between patrol points.
class TeacherAI : public TickableBehaviour {
public:
    static constexpr float CatchDistance = 1.2f;  // metres

    Ref<TeacherAnimator> teacherAnimator;
    Ref<NavAgent> agent;
    Ref<TriggerPlayer> triggerPlayer;
    std::unique_ptr<TeacherAIBehaviour> Behaviour;
    Ref<Transform> target;
    std::vector<Ref<Transform>> points;
    AiState aiState = AiState::Idle;

    void PickPatrolPoint();
    bool PlayerInVolume() const;

    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Glastor
