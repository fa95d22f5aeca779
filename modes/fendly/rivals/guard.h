#pragma once

#include "art/characters/character.h"
#include "engine/nav/nav_agent.h"
#include "modes/fendly/world/guard_house.h"
#include "modes/shared/rivals/actor_states.h"

namespace Fendly {

class NpcAction;
class NpcLookingState;
class fyPlayerController;

using INpcState = Shared::IActorState<NpcController>;

enum class NpcAnimState { Idle, Run, Attack, Sleep };

/// A guard: it sleeps until someone passes, catches them, carries them home for a draw, and chases them as they flee.
class NpcController : public TickableBehaviour, public Shared::ActorStates<NpcController> {
public:
    /// Its draw does not wait for the guard to get home.
    static constexpr int SpecialHouse = 14;

    Ref<NpcAction> npcAction;
    Ref<HouseNpc> houseNpc;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    Ref<Transform> playerHoldPoint;
    float catchRange = 1.4f;                 // metres, on the level
    float chaseTransformedStopDistance = 3;  // metres
    float chaseUpdateInterval = 0.15f;       // seconds
    float dataSpeedRampTime = 10;            // seconds in which it comes up to speed behind a faster rider
    float catchInstantSpeed = 700;           // metres a second behind a slower one
    bool isDisabled = false;

    Ref<Transform> target;
    bool hasPlayerInZone = false;
    bool isHoldingPlayer = false;  // from the catch to the end of the draw
    bool isChangingState = false;
    bool isChasingTransformedPlayer = false;
    State catchPlayerState, runState, sleepState;
    std::shared_ptr<NpcLookingState> lookingState;

    void SetData(const RawNpc* row) { data = row; }
    void ChangeState(State newState);

    void OnPlayerEnterZone(Transform& player);
    void OnPlayerExitZone(Transform& player);
    void OnTransformedPlayerExitHouse(Transform& player);

    /// Picks the player up and sets off for home.
    void CatchPlayer();

    /// It is indoors, perhaps with a catch.
    void OnEnterHome();

    /// Puts the catch down and holds the draw. Once for each catch, however often it is called.
    void BringPlayerToHouse();

    /// Gives up whatever it is doing and is asleep at its post at once.
    void ForceBackToHouseAndSleep();

    /// Gives up a chase and walks home.
    void OnAttackHitPlayer();

    // A guard whose speed is above the player's pounces; any other gathers speed slowly.
    void SetupCatchMoveSpeed();
    void ResetDataSpeedRamp();
    void StopDataSpeedRamp();
    void MoveToByDataSpeed(Vec3 position);

    /// As fast as the player's speed level runs, without x2 speed.
    void MoveToByPlayerSpeedPlus(Vec3 position);

    void MoveTo(Vec3 position);
    void MoveToTarget();
    void MoveToHome() { MoveTo(houseNpc->pointHouse->position()); }
    void StopMove();
    void HardStopAgent();
    bool ReachedDestination(float tolerance) const;
    float DistanceToTarget() const;
    void LookAtTarget();

    void SetAnim(NpcAnimState state);
    void SetIdleAnim() { SetAnim(NpcAnimState::Idle); }
    void SetRunAnim() { SetAnim(NpcAnimState::Run); }
    void SetAttackAnim() { SetAnim(NpcAnimState::Attack); }
    void SetSleepAnim() { SetAnim(NpcAnimState::Sleep); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    float BaseSpeed() const;
    void DropPursuit();
    Task HoldDraw();
    void FinishDraw();
    void LetGo();

    const RawNpc* data = nullptr;
    float oldSpeed = 0;  // the agent's own
    bool useInstantCatchSpeed = false;
    bool isUsingDataSpeedRamp = false;
    float dataSpeedTimer = 0;
    double nextChaseUpdateTime = 0;
    Ref<fyPlayerController> caughtPlayerTarget;
    bool hasBroughtPlayer = false;
    CancelToken holding;  // owns all that is pending for the current catch
};

/// The parts of a guard that are switched on and off. The component itself is enabled during a swing.
class NpcAction : public Component {
public:
    Ref<Collider> colAttack;
    Ref<Object> sleepObj;
};

/// Hears the events of a guard's clips.
class NpcAnimation : public Component, public ClipListener {
public:
    Ref<NpcAction> npcAction;

    void StartAttack() { npcAction->SetEnabled(true); }
    void EndAttack() { npcAction->SetEnabled(false); }

private:
    void OnClipEvent(std::string_view name) override;
};

}  // namespace Fendly
