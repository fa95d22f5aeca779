#pragma once

#include "art/layers.h"
#include "modes/glastor/data/tables.h"

namespace Engine {
class Joystick;
}

namespace Glastor {

class Player;

/// Turns the stick into motion of the player's body, relative to the camera: it faces the way it is pushed at
/// once, takes low steps, climbs ladders, jumps, rises in wind, hangs from pulleys and throws a held ball.
class PlayerMove : public TickableBehaviour {
public:
    Ref<Glastor::Player> player;
    LayerMask groundLayer = LayerMask::Of(Art::Layers::Ground);
    LayerMask forwardLayer = LayerMask::Of(Art::Layers::Barrier);
    LayerMask ladderLayer = LayerMask::Of(Art::Layers::Ladder);
    LayerMask stairLayer = LayerMask::Of(Art::Layers::Ground);
    Ref<Transform> boxForward;             // the middle of the probe for what stands in the way
    Ref<Object> shadowFake;                // shown while grounded
    Ref<Object> sfxRun, sfxClimb;          // looping sounds, on while running and while climbing
    PlayerConfig* playerConfig = nullptr;  // the chapter's, shared with the tables
    Ref<Joystick> joystick;
    Ref<Transform> came_trans;
    bool isGround = true;  // ground probing, off for a moment at each jump
    bool isObtacleFont = false;
    bool isHitLadder = false;
    float jumpForceForward = 0;  // metres a second ahead, from the last jump, until the landing
    float foeball = 1;           // the strength of a throw

    /// The chapter's settings, fresh.
    void SetInfo();

    /// A button jump takes its own force; a pad gives its force up and ahead.
    void Jump(bool isButton, float jumpForceUp, float jumpForceForward);

    /// Hangs from the pulley that it has been seated on; a jump lets go.
    void OnPushRongRoc();
    void Drop();

    /// Throws the held ball ahead.
    void OnAction();

    /// Coils and skins change these.
    void UpdateTemporaryStats(float newSpeed, float newJumpForce);
    float calculatedSpeed() const { return _calculatedSpeed; }
    float jumpForce() const { return currentJumpForce; }

    /// Whatever hold a pulley has on it ends, without a jump.
    void ReleaseHold();

    StateMove state() const { return playerConfig ? playerConfig->stateMove : StateMove::Move; }

    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override;
    void GetInput();
    void RaycastGround();
    void RaycastLadder();
    void RayCastForward();
    void Rotate();
    void Move();
    bool HandleStairs();
    void JumpKey();
    void Fly();
    void SetAnimator();
    void SetSounds();
    Vec3 Raised(float height) const { return transform().position() + Axis::Up * height; }

    Vec3 dir{};
    float _calculatedSpeed = 0;
    float currentJumpForce = 0;
    Tween groundProbeResume;
};

}  // namespace Glastor
