/*
 * Moves a ride by the stick and lets hits and traps take it over for a while. A tick runs the
 * walker's steps in a fixed order, but does nothing while `IsHit` or `IsStunned` is set; until
 * then a coroutine decides where the ride goes. Pushes live in `knockback` and holds in
 * `trapHolds`, and both are stopped on mounting and on disabling.
 */
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {

using namespace Engine;

void VehicleController::Mount(float moveSpeed) {
    knockback.Stop();
    trapHolds.Cancel();
    // A push or hold that is stopped midway does not reach its own last lines, so its flags, and
    // the effect below, are reset here.
    IsHit = IsStunned = false;
    config.MoveSpeed = moveSpeed;
    speed = verticalVelocity = 0;
    input.Clear();
    if (stunFx) stunFx->SetActive(false);
}

void VehicleController::OnTickableUpdated(float dt) {
    if (IsHit || IsStunned) return;
    HugGround();
    // The request is used up even in the air, so a press in mid-jump does not fire on landing.
    if (std::exchange(input.jump, false) && Grounded) Launch(config.JumpHeight);
    ApplyGravity(dt);
    CheckGround();
    ReadStick();
    Accelerate(config.MoveSpeed * input.Strength(), dt);
    Steer(dt);
    Advance(heading() * speed, dt);
}

bool VehicleController::Harmed() {
    if (useShield && useShield()) return false;
    onHarm();
    return true;
}

bool VehicleController::TakeHit(Vec3 attackerPosition, float strength) {
    if (IsHit) return false;
    const Vec3 away = Flat(transform().position() - attackerPosition);
    if (useShield && useShield()) return false;
    if (hitCostsLoad) onHarm();
    // An attacker straight above or below gives no direction: the hit still counts, with a push of
    // zero length.
    const Vec3 direction = LengthSquared(away) > 1e-10f ? Normalized(away) : Vec3{};
    knockback = Run(Knockback(direction * (knockbackDistance * strength)));
    return true;
}

Task VehicleController::Knockback(Vec3 push) {
    IsHit = true;
    if (pushThroughWalls) {
        const Vec3 start = transform().position();
        if (pushEnd) push = pushEnd(start, start + push) - start;
        for (float elapsed = 0; elapsed < knockbackDuration; elapsed += Time::Delta()) {
            transform().SetPosition(start + push * std::clamp(elapsed / knockbackDuration, 0.0f, 1.0f));
            co_await NextFrame();
        }
        // The loop ends without setting the full length, so this puts the ride exactly at the end.
        transform().SetPosition(start + push);
    } else {
        // Through the controller, so that walls stop it as they stop a ride.
        const Vec3 velocity = push / knockbackDuration;
        // At the defaults and strength 1, 20 m in 0.8 s is 25 m/s. Gravity goes on meanwhile, with
        // the fall capped at 20 m/s.
        for (float elapsed = 0; elapsed < knockbackDuration; elapsed += Time::Delta()) {
            controller->Move((velocity + Axis::Up * verticalVelocity) * Time::Delta());
            verticalVelocity = std::max(verticalVelocity + config.Gravity * Time::Delta(), -20.0f);
            co_await NextFrame();
        }
    }
    verticalVelocity = 0;
    IsHit = false;
}

void VehicleController::OnTickableDisabled() {
    Walker::OnTickableDisabled();
    knockback.Stop();
    trapHolds.Cancel();
}

void VehicleController::SetBearTrap() {
    trapHolds.Run(HoldInBearTrap());
}

void VehicleController::SetSpikeTrap(Vec3 home) {
    trapHolds.Run(HoldInSpikeTrap(home));
}

Task VehicleController::HoldInBearTrap() {
    if (!Harmed()) co_return;
    IsStunned = true;
    StopMoving();
    if (stunFx) stunFx->SetActive(true);
    co_await Seconds(3);
    if (stunFx) stunFx->SetActive(false);
    IsStunned = false;
}

Task VehicleController::HoldInSpikeTrap(Vec3 home) {
    if (!Harmed()) co_return;
    IsStunned = true;
    StopMoving();
    if (stunFx) stunFx->SetActive(true);
    co_await Seconds(1);
    Teleport(home);
    co_await Seconds(2);
    if (stunFx) stunFx->SetActive(false);
    IsStunned = false;
}

}  // namespace Ormund
