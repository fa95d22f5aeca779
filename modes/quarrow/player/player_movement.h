#pragma once

#include "modes/quarrow/data/enums.h"
#include "modes/shared/walker/walker.h"

namespace Quarrow {

class Ladder;
class PlayerController;

/// The player's legs: the stick, jumps with as many more in the air as the coils give, ladders and launch plates.
class PlayerMovementController : public Shared::Walker {
public:
    static constexpr float ClimbSpeed = 4;  // metres a second on a ladder

    PlayerMovementMode MovementMode = PlayerMovementMode::Free;
    float SpeedMultiplier = 1;
    float JumpHeightMultiplier = 1;
    float MinJumpDuration = 0.1f;  // seconds before a rising jump may count as over
    int maxAirJump = 0;
    Ref<PlayerController> playerController;

    void SetInfo();
    void ApplyAirJumpBonus(int bonus);
    void OnJump();
    void SetMovementMode(PlayerMovementMode mode);
    void EnableInput();
    void DisableInput();
    void StopInstantly();
    /// At the spawn point: at rest, on the ground's terms, with every jump back and off any ladder.
    void ResetMovement();
    void EnterLadder(Ladder& ladder);
    void ExitLadder();
    bool OnLadder() const { return _isOnLadder; }
    void ApplyBallisticLaunch(float initialVelocity);
    /// The stick stops answering until `TurnBackToNormal`; a stun already running is not lengthened.
    void SetStunned(float duration);
    void TurnBackToNormal();
    bool IsStunned() const { return _isStunned; }
    /// Puts the player there at once, past any wall between.
    void ChangeTransformPlayer(const Transform& newTransform);
    float VerticalVelocity() const { return verticalVelocity; }
    /// Which jump of a run of them it is, for the animation.
    static JumpSubstate GetJumpSubstate(int jumpNumber, int maxJumps);
    static CharacterState GetMovementState(Vec2 moveInput, float normalizedSpeed, bool isGrounded);

    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override {}
    void SetStepSound(bool /*isPlaying*/) override {}

    bool LadderStep(float dt);
    void JumpAndGravity(float dt);
    void PerformJump();
    void MoveStep(float dt);
    void UpdateMaxJumps();
    void Animate();
    float JumpVelocity() const;

    Ref<Ladder> _currentLadder;
    bool _isOnLadder = false;
    bool _isMovementDisabled = false;
    bool _isStunned = false;
    float _stunEndTime = 0;
    bool _isJumping = false;
    float _jumpStartTime = 0;
    int _baseMaxAirJump = 0;
    int _maxJumps = 1;
    int _remainingJumps = 1;
    CharacterState _movementState = CharacterState::None;
};

/// Rungs to climb: their trigger reaches just above the ledge, so that the climb ends on it.
class Ladder : public Component {
public:
    Ref<Collider> ladderCollider;

    /// The lowest and highest height of the trigger.
    bool TryGetBounds(float& bottom, float& top) const;
    /// Whether a climber whose feet are there is still at the rungs.
    bool Holds(Vec3 feet) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A plate that throws the player `launchForce` metres up.
class LaunchPressurePlate : public Component {
public:
    float launchForce = 10;  // metres

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quarrow
