#include "modes/shared/hook/grappling_hook.h"

#include "art/effects/effects.h"
#include "art/items/item.h"
#include "engine/physics/physics.h"

namespace Shared {
namespace {

constexpr float RopeWidth = 0.14f;      // metres
constexpr float MissLingerTime = 0.1f;  // seconds
constexpr float TurnRate = 10;          // share of the turn left that is made in a second
constexpr float StallShare = 0.2f;      // of a step: a pull that gains less is stalled
constexpr float LongestStall = 0.25f;   // seconds

}  // namespace

void WalkerHookMover::BeginPull() {
    walker->StopFootsteps();
    walker->moveState = PlayerMoveState::Move;
    walker->verticalVelocity = 0;
}

bool WalkerHookMover::PullBy(Vec3 step) {
    const CollisionFlags touched = walker->controller->Move(step);
    return !touched.sides && !touched.above;
}

void GrapplingHook::BuildHook(HookMover& wielder) {
    mover = wielder;
    Object& model = Art::AddItem(wielder.Hand(), "Hook").SetActive(false);
    gun = model.Add<HookGun>();
    gun->startPoint = model.FindChild("Muzzle");

    Object& end = object().AddChild("Rope").SetActive(false);
    Art::AddItem(end, "HookHead");
    lineRenderer = end.Add<LineRenderer>();
    lineRenderer->SetWidth(RopeWidth);
    lineRenderer->points.resize(2);
}

bool GrapplingHook::Shoot() {
    if (!canShoot || !MayFire()) return false;
    canShoot = false;
    ++shots;
    After(cooldown, [this] { canShoot = true; });
    if (shotKeepsPull && pull.IsRunning()) {
        shot.Stop();  // a rope still flying from the shot before; the pull goes on
    } else {
        Cancel();
    }

    const Camera& eye = mainCamera ? *mainCamera : *Camera::Main();
    const Vec3 aim = eye.ViewportPointToRay({0.5f, aimHeight}).direction;
    const Vec3 origin = eye.transform().position() + aim * DistanceOffsetCam;
    const auto hit = Physics::Raycast(origin, aim, maxDistance, grapplingLayer, Triggers::Ignore);
    lineRenderer->startColor = lineRenderer->endColor = hit ? hitGradient : normalGradient;
    OnPhase(Phase::Fired);
    if (!hit && !missHoldsPose) OnPhase(Phase::Released);
    shot = Run(Fly(hit ? hit->point : origin + aim * maxDistance, hit.has_value()));
    return true;
}

void GrapplingHook::Cancel() {
    if (!shot.IsRunning() && !pull.IsRunning()) return;
    shot.Stop();
    pull.Stop();
    Release();
}

Task GrapplingHook::Fly(Vec3 target, bool hasCaught) {
    lineRenderer->object().SetActive(true);
    ropeEnd = target;
    for (flown = 0; flown < 1; co_await NextFrame()) {
        flown = std::min(1.0f, flown + Time::Delta() / lineShootDuration);
        ShapeRope(lineRenderer->points, gun->startPoint->position(), target, flown);
    }
    if (hasCaught) {
        Art::PlayEffect("hit_white", target);
        // A pull still running from before ends here, without letting go: this one takes over.
        pull.Stop();
        pull = Run(PullThenRelease(target, shots));
        co_return;
    }
    co_await Seconds(MissLingerTime);
    if (!pull.IsRunning()) co_return Release();
    // Missed during a pull that goes on: the rope is the pull's again.
    ropeEnd = pullEnd;
    flown = 1;
    OnPhase(Phase::Pulling);
}

Task GrapplingHook::PullThenRelease(Vec3 target, int byShot) {
    co_await Pull(target);
    // Arrived while a later rope still flies: that rope ends the shot.
    if (shot.IsRunning() && shots != byShot) co_return EndPull();
    Release();
}

Task GrapplingHook::Pull(Vec3 target) {
    pulling = true;
    pullEnd = ropeEnd = target;
    flown = 1;
    mover->BeginPull();
    OnPhase(Phase::Pulling);
    for (float stalledFor = 0; stalledFor < LongestStall; co_await NextFrame()) {
        const float dt = Time::Delta();
        const Vec3 offset = target - transform().position();
        const float distance = Length(offset);
        if (distance <= arriveDistance) break;

        transform().SetRotation(Slerp(transform().rotation(), LookRotation(offset), dt * TurnRate));
        const float step = std::min(pullSpeed * dt, distance);
        if (!mover->PullBy(offset / distance * step)) break;

        const float gained = distance - Distance(transform().position(), target);
        stalledFor = gained < step * StallShare ? stalledFor + dt : 0;
    }
}

void GrapplingHook::EndPull() {
    if (std::exchange(pulling, false) && mover) mover->EndPull();
    transform().SetRotation(Yaw(transform().yaw()));  // the pull leans the character along the rope
}

void GrapplingHook::Release() {
    EndPull();
    lineRenderer->object().SetActive(false);
    OnPhase(Phase::Released);
}

// Late, because the hand has been posed by then.
void GrapplingHook::OnLateUpdate() {
    if (!shot.IsRunning() && !pull.IsRunning()) return;
    auto& points = lineRenderer->points;
    const Vec3 from = gun->startPoint->position();
    if (flown < 1) {
        ShapeRope(points, from, ropeEnd, flown);
    } else {
        points.assign({from, ropeEnd});
    }
    lineRenderer->transform().SetPose(points.back(), LookRotation(ropeEnd - from));
}

void GrapplingHook::ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const {
    points.assign({from, Lerp(from, to, flown)});
}

}  // namespace Shared
