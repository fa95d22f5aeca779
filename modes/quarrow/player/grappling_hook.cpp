/*
 * Throws a rope at the point the camera aims at and flies the player there. PrepareToShoot checks
 * the aim and stores the target in members, then starts HookSequence, which turns the player,
 * grows the rope frame by frame and runs the flight. The flight is the animator's own motion,
 * matched to the target and passed to the player's root. A finished run and an interruption both
 * end in CancelHook, so whatever a stage changes must be undone there or in StopFlight.
 */
#include "modes/quarrow/player/grappling_hook.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {
namespace {

constexpr float LongestTurn = 0.35f;     // seconds
constexpr float FlightOvertime = 0.35f;  // seconds past the clip's length at which a flight gives up
constexpr float SpiralShare = 0.3f;      // of the rope, from the hand
constexpr float WaveAmplitude = 0.3f;    // metres, beyond the spiral
constexpr Color RopeColor = Color::Hex(0xfff0c8);

/// Degrees between the player's down and the way to the point: 0 straight down, 90 level, 180 straight up.
float GrapplingAngle(const Transform& player, Vec3 towards) {
    const Vec3 down = -player.up();
    // A hook point at the player's own position gives a zero direction, which has no angle; 0 is
    // used instead.
    if (std::sqrt(LengthSquared(down) * LengthSquared(towards)) < 1e-15f) return 0;
    return Angle(down, towards);
}

}  // namespace

// ---- The rope

void Rope::Build(Object& holder, Ref<Object> hook) {
    // The hook's resting parent and pose are remembered here, before any throw, so that
    // RetractRope can put it back in place.
    hookObject = hook;
    if (hook) {
        hookObjectDefaultParent = hook->parent();
        hookObjectDefaultPos = hook->localPosition();
        hookObjectDefaultRot = hook->localRotation();
    }
    Object& line = holder.AddChild("Rope");
    lineRenderer = line.Add<LineRenderer>();
    lineRenderer->SetWidth(ropeRadius);
    lineRenderer->startColor = lineRenderer->endColor = RopeColor;
    lineRenderer->capVertices = 1;
}

void Rope::ThrowRope(Ref<Transform> start, Vec3 end) {
    // The hook leaves its parent but keeps its place in the world, so the player's movement no
    // longer carries it along.
    if (hookObject) hookObject->SetParent({}, Keep::WorldPose);
    startTransform = start;
    startPoint = start->position();
    endPoint = end;
    ropeLength = Distance(startPoint, endPoint);
    // Speed grows with length, so every throw takes the same time: with a `ropeThrowSpeed` of 4,
    // ropes of 10 and 30 metres both need 0.25 seconds.
    speed = ropeThrowSpeed * ropeLength;
    currentRopeLength = 0;
    isThrowingRope = true;
    ropeReachedEndpoint = false;
    // Grow writes the points by index, so the list must have its full size from the start.
    lineRenderer->points.assign(ropeResolution, startPoint);
}

// Call this once a frame after ThrowRope until it returns true. The near end follows the hand
// meanwhile, while the far end stays fixed.
bool Rope::Grow(float dt) {
    if (!isThrowingRope) return ropeReachedEndpoint;
    if (startTransform) startPoint = startTransform->position();
    const Vec3 direction = Normalized(endPoint - startPoint);
    Vec3 right = Cross(direction, Axis::Up);
    // A throw straight up or down has no cross product with the up axis, so another axis gives the
    // sideways direction.
    if (LengthSquared(right) < 1e-8f) right = Cross(direction, Axis::Forward);
    right = Normalized(right);
    const Vec3 up = Axis::Up;
    currentRopeLength = std::min(currentRopeLength + speed * dt, ropeLength);
    // The wobble shrinks as the rope grows: half size at half the length, and none on arrival, so
    // the change to a straight line does not jump.
    const float fade = ropeLength > 0 ? 1 - currentRopeLength / ropeLength : 0;
    const int count = ropeResolution;
    for (int i = 0; i < count; ++i) {
        const float s = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1;
        const Vec3 base = startPoint + direction * currentRopeLength * std::clamp(s, 0.0f, 1.0f);
        Vec3 offset;
        // Both sine envelopes are zero at their ends, at shares 0, 0.3 and 1. The spiral and the
        // wave therefore meet without a step, and the tip stays on the straight path.
        if (s < SpiralShare) {
            const float angle = 2 * Pi * spiralFrequency * s / SpiralShare;
            offset =
                fade * std::sin(Pi * s / SpiralShare) * spiralRadius * (right * std::cos(angle) + up * std::sin(angle));
        } else {
            offset = right * fade * std::sin((s - SpiralShare) * Pi / (1 - SpiralShare)) * WaveAmplitude;
        }
        lineRenderer->points[static_cast<std::size_t>(i)] = base + offset;
    }
    if (hookObject) hookObject->SetPosition(lineRenderer->points.back());
    if (currentRopeLength >= ropeLength) StartPullRope();
    return ropeReachedEndpoint;
}

void Rope::StartPullRope() {
    ropeReachedEndpoint = true;
    isThrowingRope = false;
    // Two points are enough for a taut rope; UpdateRopePull then moves just the first.
    lineRenderer->points = {startPoint, endPoint};
}

void Rope::UpdateRopePull(Vec3 start) {
    if (lineRenderer && !lineRenderer->points.empty()) lineRenderer->points.front() = start;
}

// This also works when nothing has been thrown, as in Initialize. With the points gone,
// UpdateRopePull does nothing.
void Rope::RetractRope() {
    if (hookObject && hookObjectDefaultParent) {
        hookObject->SetParent(hookObjectDefaultParent, Keep::LocalPose);
        hookObject->SetLocalPosition(hookObjectDefaultPos);
        hookObject->SetLocalRotation(hookObjectDefaultRot);
    }
    isThrowingRope = ropeReachedEndpoint = false;
    if (lineRenderer) lineRenderer->points.clear();
}

// ---- The hook

void GrapplingHookController::Initialize() {
    // One rope for the life of the player: a respawn uses it again.
    if (!std::exchange(ropeBuilt, true)) rope.Build(object(), hookObject);
    rope.RetractRope();
}

bool GrapplingHookController::HasTargetToFlyTo() {
    const auto camera = Camera::Main();
    if (!camera || !ropeStartPoint || !player) return false;
    const ViewRay ray = camera->ViewportPointToRay({viewportCenter.x, viewportCenter.y});
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Infinity, grapplingLayer, Triggers::Ignore);
    if (!hit) return false;
    // The range counts from the rope's start, not from the camera. A point out of range raises a
    // signal, while a ray that meets nothing fails silently. The stored target changes only on
    // success.
    const float d = Distance(ropeStartPoint->position(), hit->point);
    if (d < minDistance || d > maxDistance) {
        TargetOutOfRange();
        return false;
    }
    const Vec3 from = player->transform().position();
    hookPosition = hit->point;
    const Vec3 flat = Flat(hookPosition - from);
    forwardDirection = Length(flat) > 1e-5f ? Normalized(flat) : Vec3{};
    directionToHook = Distance(hookPosition, from) > 1e-5f ? Normalized(hookPosition - from) : Vec3{};
    distance = d;
    return true;
}

bool GrapplingHookController::PrepareToShoot() {
    // A second press during a run reports success without starting another throw.
    if (IsUsingGrapplingHook) return true;
    if (!HasTargetToFlyTo()) return false;
    IsUsingGrapplingHook = true;
    sequence = RunRoutine(HookSequence());
    return true;
}

Task GrapplingHookController::HookSequence() {
    if (characterAnimation && characterAnimation->animator) characterAnimation->animator->InterruptMatchTarget(false);
    co_await TurnToTarget();

    RopeReleased();
    if (characterAnimation) characterAnimation->SetAction(CharacterAction::ThrowGrapplingHook);
    PlaySound(SoundType::hookFire);
    rope.ThrowRope(ropeStartPoint, hookPosition);
    while (!rope.Grow(Time::Delta())) {
        FaceHorizontally(hookPosition);
        co_await NextFrame();
    }

    RopeHooked();
    movementStarted();
    // A player already close enough skips the flight, but the closing signals and the cleanup
    // still follow.
    if (Distance(player->transform().position(), hookPosition) > minDistance) co_await Flight();
    TargetPointReached();
    // This must stay the last step, since CancelHook stops the very routine that calls it.
    CancelHook(true);
}

Task GrapplingHookController::TurnToTarget() {
    const Transform& body = player->transform();
    Vec3 way = forwardDirection;
    if (LengthSquared(way) < 1e-10f) way = Normalized(hookPosition - body.position());
    const Quat target = LookRotation(LengthSquared(way) > 1e-10f ? way : body.forward());
    // The turn may take 0.35 seconds at most; what is left is then snapped to the target below.
    // The step follows the frame time: a `rotateSpeed` of 10 and a frame of 0.02 seconds give 10.
    for (float timer = 0; timer < LongestTurn; timer += Time::Delta()) {
        if (Angle(body.rotation(), target) <= 0.1f) break;
        player->transform().SetRotation(RotateTowards(body.rotation(), target, rotateSpeed * Time::Delta() * 50));
        co_await NextFrame();
    }
    player->transform().SetRotation(target);
    if (characterAnimation && characterAnimation->animator) {
        characterAnimation->animator->SetFloat("Grappling Angle", GrapplingAngle(body, directionToHook));
    }
}

void GrapplingHookController::FaceHorizontally(Vec3 point) {
    const Vec3 flat = Flat(point - player->transform().position());
    // A point straight above or below gives no heading, so the player keeps the present one.
    if (LengthSquared(flat) > 1e-8f) player->transform().SetRotation(LookRotation(Normalized(flat)));
}

Task GrapplingHookController::Flight() {
    Animator* animator = characterAnimation ? characterAnimation->animator.Get() : nullptr;
    // Ending early here still returns to HookSequence, whose cleanup gives the controls back.
    if (!animator) {
        Log::Info("grappling hook missing animator");
        co_return;
    }
    const Transform& body = player->transform();
    animator->SetFloat("Grappling Angle", GrapplingAngle(body, Normalized(hookPosition - body.position())));
    characterAnimation->ApplyRootMotion(true);
    characterAnimation->TrySetState(CharacterState::SlidingGrapplingHook);
    // The animator gets a frame to take up the new state before its time is read.
    co_await NextFrame();

    const float savedSpeed = animator->speed();
    // A longer way plays the clip more slowly: a move speed of 12 gives 0.5 over 24 metres, while
    // over 4 metres the 3 is cut to 2.
    const float flightSpeed = distance > 0 ? std::clamp(grapplingHookMoveSpeed / distance, 0.0f, 2.0f) : 2;
    bool final = false;
    bool matching = false;
    float elapsed = 0;
    while (true) {
        const float t = animator->NormalizedTime();
        if (t > grapplingMatchStartTime && t < grapplingMatchEndTime) rope.UpdateRopePull(ropeStartPoint->position());
        // Past the hand's window the rope goes back and the foot takes over. Clearing `matching`
        // lets the second match be issued.
        if (t > grapplingMatchEndTime && !final) {
            final = true;
            matching = false;
            rope.RetractRope();
        }
        if (!characterAnimation->appliesRootMotion()) characterAnimation->ApplyRootMotion(true);
        // Each phase asks for its match once, and waits until no transition is running.
        if (!matching && !animator->IsInTransition()) {
            animator->SetSpeed(final ? savedSpeed : flightSpeed);
            animator->MatchTarget({.part = final ? footPart : handPart,
                                   .target = hookPosition,
                                   .from = final ? grapplingMatchEndTime : grapplingMatchStartTime,
                                   .to = final ? grapplingFinalMatchEndTime : grapplingMatchEndTime,
                                   .root = FlightRoot()});
            matching = true;
        }
        elapsed += Time::Delta();
        // The time limit keeps a stuck clip from holding the player for good: a state of 1.2
        // seconds is given up after 1.55.
        const bool goesOn = (t < 1 || animator->IsInTransition()) && elapsed < animator->StateLength() + FlightOvertime;
        if (!goesOn) break;
        co_await NextFrame();
    }
    animator->SetSpeed(savedSpeed);
    StopFlight();
}

Ref<Transform> GrapplingHookController::FlightRoot() const {
    // The rig's motion is the player's, through the relay on the rig when there is one.
    if (characterAnimation && characterAnimation->motionRedirect) {
        if (const auto root = characterAnimation->motionRedirect->MotionRoot()) return root;
    }
    return player->transform();
}

void GrapplingHookController::StopFlight() {
    if (characterAnimation && characterAnimation->animator) {
        characterAnimation->animator->InterruptMatchTarget(true);
        characterAnimation->animator->SetSpeed(1);
    }
    if (characterAnimation) characterAnimation->ApplyRootMotion(false);
    // Only the flight's own state is ended, so a state that has already replaced it is left alone.
    if (characterAnimation && characterAnimation->currentState() == CharacterState::SlidingGrapplingHook) {
        characterAnimation->TrySetState(CharacterState::Idle);
    }
}

void GrapplingHookController::CancelHook(bool givesControlBack) {
    // The routine and the rope are cleared on every call, but the flight is undone and control
    // returned only if the hook was in use. A second call therefore stops halfway.
    const bool wasUsing = std::exchange(IsUsingGrapplingHook, false);
    sequence.Stop();
    rope.RetractRope();
    // This also clears the IsHook flag that the throw has set.
    if (characterAnimation) characterAnimation->SetAttack(false);
    if (!wasUsing) return;
    StopFlight();
    // A death or a win has taken the controls; only a flight that ended by itself hands them back.
    if (givesControlBack && player) player->SetActiveMovement(true);
}

}  // namespace Quarrow
