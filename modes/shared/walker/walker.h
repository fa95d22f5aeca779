#pragma once

#include "art/characters/character.h"
#include "core/tick/tickable_behaviour.h"
#include "engine/physics/character_controller.h"
#include "hub/enums.h"
#include "modes/shared/combat/target.h"
#include "modes/shared/walker/walker_action.h"
#include "modes/shared/walker/walker_config.h"

namespace Shared {

/// A player on a character controller who runs by the stick, jumps and climbs ladders. It offers the steps of a tick;
/// a mode's player puts them in order and adds its own rules.
class Walker : public TickableBehaviour, public ITarget {
public:
    static constexpr float LookHeight = 2.2f;  // metres: just over the head, so the screen's middle shows the way

    PlayerConfig config;
    Lunvik::GroundCheckConfig groundCheck;
    LayerMask ladderLayer = LayerMask::Of(Art::Layers::Ladder);
    float ladderCheckDistance = 0.6f;  // metres
    float ladderClimbSpeed = 3;        // metres a second
    float ladderExitJumpForce = 4.5f;  // the same, upwards

    Common::CharacterType type{};
    Ref<Art::Character> character;  // its object is the model
    Ref<CharacterController> controller;
    Ref<Transform> lookAtPoint;  // what the camera follows

    MoveInput input;
    PlayerMoveState moveState = PlayerMoveState::Move;
    bool Grounded = true;
    float speed = 0;  // metres a second, over the ground
    float verticalVelocity = 0;

    /// Gives `object()` its tag, capsule, model, shadow and look-at point. For recipes.
    void BuildBody(Common::CharacterType skin, WalkerAction& flags);

    /// For a body that is no character, such as a ride: the flags that its steps write. For recipes.
    void UseFlags(WalkerAction& flags) { action = flags; }

    /// Changes the skin. It is the same body still, so whatever it holds, does or suffers goes on.
    void Wear(Common::CharacterType skin);

    /// Puts it there at rest, off any ladder.
    virtual void Teleport(Vec3 position);

    bool IsFlashCharacter() const;
    bool isOnLadder() const { return moveState == PlayerMoveState::Ladder; }
    void ExitLadderWithJump();
    void UpdateClimbAnimation() { action->IsClimb = isOnLadder(); }
    void StopFootsteps();

    bool IsHitAttack() const override { return action->IsHit; }
    void SetHitAttack(bool isHit) override { action->IsHit = isHit; }

    void OnTickableDisabled() override;

protected:
    /// Takes hold of a ladder ahead when pushed at it, and lets go at its top or when pushed any other way.
    void CheckLadder();
    void CheckGround();
    void ReadStick();

    /// Shows it standing, as one that is held where it is.
    void StopMoving() { action->IsMove = false; }

    /// Keeps a standing character pressed to the floor.
    void HugGround();
    void Launch(float height);
    void ApplyGravity(float dt) { verticalVelocity += config.Gravity * dt; }

    void Climb(float climbSpeed, float dt);
    void Accelerate(float targetSpeed, float dt);

    /// Turns to where the stick points.
    void Steer(float dt);

    /// Where the stick last pointed, in the world.
    Vec3 heading() const { return Yaw(targetRotation) * Axis::Forward; }

    /// Moves at `velocity` plus its own vertical speed.
    void Advance(Vec3 velocity, float dt);
    void UpdateFootsteps();

    /// A run has begun or ended: the flash skins whoosh once, all others loop their steps.
    virtual void PlayFlashSound() = 0;
    virtual void SetStepSound(bool isPlaying) = 0;

private:
    Ref<WalkerAction> action;
    float targetRotation = 0;  // degrees of yaw
    float rotationVelocity = 0;
    bool hasPlayedFlashMoveSound = false;
};

}  // namespace Shared
