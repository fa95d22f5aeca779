/*
 * Adapts the shared grappling hook to this mode's player. PlayerHookController decides whether a
 * shot may go, draws the rope through Glas_Rop and turns the phases of a shot into player calls
 * and animations. GlastorHookMover moves the body: BeginPull takes control from the player, PullBy
 * advances it step by step, and EndPull hands control back.
 */
#include "modes/glastor/weapons/hook.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"

namespace Glastor {

namespace {
constexpr float ProbeRadius = 0.5f;  // metres, ahead of the pull
constexpr float EndPush = 2;         // of the forward impulse when the pull ends
}  // namespace

Object& GlastorHookMover::Hand() const {
    return player->object();
}

void GlastorHookMover::BeginPull() {
    // Each pull gives back the gravity that it found; one that takes over from another finds it off, and the
    // movement's own step brings it back once the player is free.
    gravityBefore = player->rb->useGravity;
    player->IsExternallyControlled = player->isCannotMove = true;
    player->rb->useGravity = false;
    player->rb->SetVelocity({});
}

// Returns false when ground blocks the way and the body was not moved, and true when the pull may
// go on.
bool GlastorHookMover::PullBy(Vec3 step) {
    const float length = Length(step);
    // A step of no length has no direction, and the division below would fail on it.
    if (length <= 0) return true;
    // The probe starts 1 m above the player's position, so that the floor underfoot does not stop
    // a level pull.
    const Vec3 from = player->transform().position() + Axis::Up;
    if (Physics::SphereCast(from, ProbeRadius, step / length, ProbeRadius, LayerMask::Of(Art::Layers::Ground),
                            Triggers::Ignore))
        return false;
    player->rb->MovePosition(player->transform().position() + step);
    return true;
}

void GlastorHookMover::EndPull() {
    player->rb->useGravity = gravityBefore;
    player->rb->SetVelocity({});
    player->isCannotMove = player->IsExternallyControlled = false;
    // Multiplying by the mass makes the push a change of speed of 2 m/s, whatever the body weighs.
    // It comes after the velocity is cleared, or it would add to what the pull left.
    player->rb->AddImpulse(Normalized(Flat(player->transform().forward())) * (EndPush * player->rb->mass));
}

void Glas_Rop::Shape(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const {
    const Vec3 line = to - from;
    const float ropeLength = Length(line);
    // At least two points, which also keeps `count - 1` below from being zero.
    const int count = std::max(2, ropeResolution);
    if (ropeLength <= 0) {
        points.assign(static_cast<std::size_t>(count), from);
        return;
    }
    const Vec3 dir = line / ropeLength;
    Vec3 side = Cross(dir, Axis::Up);
    // A rope going straight up or down is parallel to the up axis, so the first cross product is
    // zero and another axis has to give the side.
    side = LengthSquared(side) > 0 ? Normalized(side) : Normalized(Cross(dir, Axis::Forward));
    const float current = std::clamp(flown, 0.0f, 1.0f) * ropeLength;
    // A 10 m rope at flown 0.5 is drawn 5 m long with a fade of 0.5; at flown 1 the fade is 0 and
    // the line is straight.
    const float fade = 1 - current / ropeLength;
    points.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec3 base = from + dir * (t * current);
        Vec3 offset;
        if (t < SpiralShare) {
            const float angle = 2 * Pi * spiralFrequency * t / SpiralShare;
            // The sine envelope is zero at both ends of the coil, so the rope starts at the gun
            // and meets the wave without a jump. With the defaults, t = 0.15 is the widest place:
            // 0.1 m times the fade.
            offset = (side * std::cos(angle) + Axis::Up * std::sin(angle)) *
                     (spiralRadius * std::sin(Pi * t / SpiralShare) * fade);
        } else {
            // Half a sine over the rest: zero at t = 0.3, 0.3 m times the fade at t = 0.65, and
            // zero again at the tip.
            offset = side * (WaveHeight * std::sin(Pi * (t - SpiralShare) / (1 - SpiralShare)) * fade);
        }
        points[static_cast<std::size_t>(i)] = base + offset;
    }
}

void PlayerHookController::ApplyRope() {
    // The default pace of 60 gives 1/60 s. The floor of 0.001 prevents a division by zero and
    // limits a throw to 1000 s.
    lineShootDuration = 1 / std::max(rope.ropeThrowSpeed, 0.001f);
    if (lineRenderer) lineRenderer->SetWidth(rope.ropeRadius);
}

void PlayerHookController::ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const {
    rope.Shape(points, from, to, flown);
}

bool PlayerHookController::Shoot() {
    if (!canShoot && _playerController && _playerController->hookgun)
        Log::Warning("Đang trong thời gian Cooldown (canShoot = false)");
    return GrapplingHook::Shoot();
}

void PlayerHookController::OnUpdate() {
    const auto stick = Joystick::Named("Move");
    if (stick && stick->KeyWentDown(Key::F)) Shoot();
}

bool PlayerHookController::MayFire() const {
    if (!_playerController) {
        Log::Warning("PlayerController is null!");
        return false;
    }
    if (!_playerController->hookgun) {
        Log::Warning("Hookgun trong Player đang bị NULL! Hãy kéo thả vào Inspector.");
        return false;
    }
    auto& self = const_cast<PlayerHookController&>(*this);
    // The weapon code makes and removes the gun as slaps change, so the reference is taken afresh
    // at each check. The method is const, hence the cast.
    self.gun = _playerController->hookgun;
    return !_playerController->isDie;
}

void PlayerHookController::OnPhase(Phase phase) {
    Glastor::Player& player = *_playerController;
    PlayerAnimator& animator = *player.playerAnimator;
    switch (phase) {
        case Phase::Fired:
            player.OnHook();
            animator.ShootHook(true);
            break;
        case Phase::Pulling:
            animator.ShootHook(false);
            animator.Fly(true);
            break;
        case Phase::Released:
            // Clears both animations, so it serves a hook released before the pull as well as
            // after it.
            animator.ShootHook(false);
            animator.Fly(false);
            player.OnEndHook();
            break;
    }
}

}  // namespace Glastor
