/*
 * Steers a runner by writing its body's velocity. The probes and the stick leave their findings in
 * the `Runner` and in `dir`: grounded, jumping, on a ladder, moving and which way. `Steer` acts on
 * these, so they must be refreshed before it to count in the same frame. `greatestRise` ties the
 * rest together: `Steer` cuts upward speed down to it, `Launch` sets it to the speed of the throw,
 * and `Coast` lifts it.
 */
#include "modes/shared/runner/body_mover.h"

#include "art/effects/effects.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"

namespace Shared {
namespace {

constexpr float ProbeShare = 0.9f;     // of the capsule's radius, so that a wall beside it is not ground
constexpr float ProbeDepth = 0.1f;     // metres below the feet
constexpr float SteepestLanding = 45;  // degrees

constexpr float LadderProbeHeight = 0.5f, LadderReach = 0.6f;  // metres
constexpr float StairProbeHeight = 0.05f, StairReach = 2;
constexpr float WallProbeHeight = 0.5f, WallMargin = 0.2f;

/// The body's friction whenever it does not run: it holds on a slope, and a stun does not slide on for long.
constexpr float Grip = 2;

}  // namespace

void BodyMover::RaycastGround() {
    if (!isCheckGround) return;
    const CapsuleCollider& capsule = *player->col;
    const float radius = capsule.radius() * ProbeShare;
    // Measured from the capsule's middle. With a height of 2 and a radius of 0.5, a sphere of 0.45
    // travels 0.65, so its underside gets 1.1 down, 0.1 below the feet.
    const float distance = capsule.height() / 2 + ProbeDepth - radius;
    const auto hit =
        Physics::SphereCast(Raised(capsule.center().y), radius, Axis::Down, distance, groundLayer, Triggers::Ignore);
    player->isGrounded = hit.has_value();
    // A slope that is too steep still counts as grounded, but it does not end the jump.
    if (!hit || Angle(hit->normal, Axis::Up) >= SteepestLanding) return;
    if (player->isJump) Art::PlayEffect("dust", transform().position());
    EndJump();
}

void BodyMover::EndJump() {
    player->isJump = false;
    player->jumpCount = 0;
}

void BodyMover::RaycastLadder() {
    const bool onLadder =
        Physics::Raycast(Raised(LadderProbeHeight), transform().forward(), LadderReach, ladderLayer).has_value();
    player->stateMove = onLadder ? StateMove::ladder : StateMove::move;
    player->rb->useGravity = !onLadder;
    player->playerAnimator->SetRunState(onLadder);
}

bool BodyMover::ReadJoystick() {
    if (!player->joystick || !player->joystick->object().IsActive()) return false;
    if (!came_trans) {
        const auto camera = Camera::Main();
        if (!camera) return false;
        came_trans = camera->transform();
    }
    const Vec2 axes = player->joystick->axes();
    dir = Flat(came_trans->TransformDirection({axes.x, 0, axes.y}));
    player->isMove = Length(dir) > 0;
    return true;
}

bool BodyMover::WallAhead(float dt) const {
    const float reach = currentMoveSpeed * dt + WallMargin;
    return Physics::Raycast(Raised(WallProbeHeight), transform().forward(), reach, groundLayer | forwardLayer,
                            Triggers::Ignore)
        .has_value();
}

void BodyMover::Steer(float dt) {
    Body& body = *player->rb;
    // An edge struck at a run deflects the body upwards, which would throw a fast runner high into the air.
    const Vec3 fall = Axis::Up * std::min(body.velocity().y, greatestRise);
    const Vec3 run = Normalized(Flat(transform().forward())) * currentMoveSpeed;  // a turn counts from the next frame
    if (player->isMove) transform().SetRotation(Slerp(transform().rotation(), LookRotation(dir), _slerpRotate));

    const bool onLadder = player->stateMove == StateMove::ladder;
    if (onLadder) {
        EndJump();
        body.SetVelocity(dir.z != 0 ? Axis::Up * player->playerConfig.climbSpeed : Vec3{});
    } else if (!player->isMove || HandleStairs()) {
        body.SetVelocity(fall);
    } else if (checksWalls && WallAhead(dt)) {
        body.SetVelocity(fall);
    } else if (!isObtacleFont) {
        body.SetVelocity(run + fall);
    }
    // The limit follows the actual speed down. Launched at 7 and slowed to 6 by gravity, a runner
    // bumped to 9 is set back to 6; once it falls, the limit is 0.
    greatestRise = std::max(body.velocity().y, 0.0f);
    body.friction = player->isMove ? 0 : Grip;
    player->playerAnimator->Moving(player->isMove && !onLadder);
    player->playerAnimator->Jump(player->isJump);
}

bool BodyMover::HandleStairs() {
    const auto blockedAt = [this](float height) {
        return Physics::Raycast(Raised(height), transform().forward(), StairReach, stairLayer, Triggers::Ignore)
            .has_value();
    };
    // With a `stepHeight` of 0.3 this upper ray runs at 0.35. A hit here means too high to step
    // on; a hit on the lower ray alone is a step to be lifted over.
    if (blockedAt(StairProbeHeight + player->playerConfig.stepHeight)) return true;
    if (blockedAt(StairProbeHeight)) player->rb->MovePosition(Raised(player->playerConfig.stepSmooth));
    return false;
}

bool BodyMover::TakeOff() {
    if (player->isCannotMove || player->stateMove == StateMove::ladder) return false;
    if (player->isJump && player->jumpState == JumpState::Single) return false;

    // The ground probe reaches below the feet, so left on it would find the floor just after
    // take-off and end the jump.
    player->isGrounded = isCheckGround = false;
    player->isJump = true;
    ++player->jumpCount;
    // A second jump gets the full pause, not what is left of the first one's.
    groundCheckResume.Kill();
    groundCheckResume = After(groundCheckPause, [this] { isCheckGround = true; });

    player->playerAnimator->JumpTrigger();
    // The speed that just reaches the height: 2 metres under a gravity of 9.81 takes about 6.3
    // metres a second.
    Launch(std::sqrt(2 * currentJumpForce * std::abs(Physics::Gravity().y)));
    return true;
}

void BodyMover::Launch(float metresASecond) {
    greatestRise = metresASecond;
    player->rb->SetVelocity(Flat(player->rb->velocity()) + Axis::Up * metresASecond);
}

void BodyMover::Coast() {
    player->isMove = false;
    // Upward speed gained without control, as from a knock, is then not cut by the next `Steer`.
    greatestRise = Infinity;
    player->rb->friction = Grip;
}

}  // namespace Shared
