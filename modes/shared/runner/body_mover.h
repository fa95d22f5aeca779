#pragma once

#include "art/layers.h"
#include "modes/shared/runner/runner.h"

namespace Shared {

/// Steers a `Runner` by writing its velocity. These are the steps; a mode's tick calls those it wants, in its order.
class BodyMover : public TickableBehaviour {
public:
    Ref<Runner> player;
    Ref<Transform> came_trans;  // the stick is relative to this; the main camera when empty
    LayerMask groundLayer = LayerMask::Of(Art::Layers::Ground);
    LayerMask ladderLayer = LayerMask::Of(Art::Layers::Ladder);
    LayerMask stairLayer = LayerMask::Of();    // anything tall on it stops the runner two metres short
    float groundCheckPause = 0.5f;             // seconds after take-off in which the floor cannot end the jump
    float _slerpRotate = 10;                   // the share of a turn made in a frame; from 1 up, all of it
    bool isObtacleFont = false;                // while set, walking leaves the velocity alone
    bool checksWalls = false;                  // a runner too fast for its collider stops short of a wall by a ray
    LayerMask forwardLayer = LayerMask::Of();  // with the ground, what that ray stops at

    float currentMoveSpeed = 0;  // metres a second, however far the stick is tilted
    float currentJumpForce = 0;  // the height of a jump in metres

    /// Finds the ground, and ends a jump on any that is flat enough.
    void RaycastGround();
    void RaycastLadder();

    /// Reads the stick into `isMove` and `dir`. False when there is no stick or no camera to steer by.
    bool ReadJoystick();

    /// Turns to `dir`, and walks or climbs. With `checksWalls`, it looks `dt` seconds of running ahead.
    void Steer(float dt = 0);

    /// Lifts the runner at a low step. True when what is ahead is too high for that.
    bool HandleStairs();

    /// False when refused: on a ladder, without control, or in a jump that allows no second.
    bool TakeOff();

    /// Throws it upwards. While it is steered this is the only way: any other gain of upward speed is taken back.
    void Launch(float metresASecond);

    /// For a frame without control: it stops running and skids to a halt.
    void Coast();

private:
    Vec3 Raised(float height) const { return transform().position() + Axis::Up * height; }
    bool WallAhead(float dt) const;
    void EndJump();

    Vec3 dir{};              // level, and not of unit length
    float greatestRise = 0;  // metres a second
    bool isCheckGround = true;
    Tween groundCheckResume;
};

}  // namespace Shared
