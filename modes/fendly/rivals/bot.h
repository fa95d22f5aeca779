#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "modes/fendly/player/weapon.h"
#include "modes/shared/rivals/actor_states.h"

namespace Fendly {

class BotRunState;
class FyZibbit;
class House;
class fyBotAction;
class fyBotController;

using IBotState = Shared::IActorState<fyBotController>;

/// The mind and legs of a rival, who plays the same game as the player for a house of its own.
class fyBotController : public TickableBehaviour, public Shared::ActorStates<fyBotController> {
public:
    Ref<fyBotAction> botAction;
    Ref<fyBotAnim> botAnimation;  // its object is the model
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    Ref<Object> effStun;
    Ref<Transform> pointZibbit;
    Ref<Transform> shopPoint;
    Ref<House> botHouse;
    float attackRange = 1.5f;  // metres

    Ref<Transform> target;
    Ref<FyZibbit> curZibbit;
    float duration = 10;  // seconds of idling
    bool IsInterrupted = false;
    State idleState, attackState, transformerBoxState, bringZibbitState;
    std::shared_ptr<BotRunState> runState;

    /// Refused during a ride and a hit.
    void ChangeState(State newState);
    void ChooseNextBehavior();

    void InterruptForHit();
    void ResumeAfterHit();

    void MoveTo(Vec3 position);
    void StopMove();
    bool ReachedDestination(float tolerance = 0.35f) const;
    void FaceTarget(Vec3 position, float turnSpeed);
    void TargetPlayer();

    void SetIdleAnim() { SetAnim(false, false); }
    void SetRunAnim() { SetAnim(true, false); }
    void SetAttackAnim() { SetAnim(false, true); }
    void SetMoveAnim(bool isMoving);

    static Vec3 GetRandomSafePosition();
    static Vec3 GetRandomTransformerBoxPosition();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetAnim(bool isMoving, bool isAttacking);
    void UpdateMoveAnimation();
};

}  // namespace Fendly
