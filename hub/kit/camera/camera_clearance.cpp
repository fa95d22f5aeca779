#include "hub/kit/camera/camera_clearance.h"

#include "art/layers.h"
#include "engine/physics/physics.h"
#include "hub/kit/camera/occluder_fade.h"

namespace Common {
namespace {

// A ball this wide round the camera holds its near plane, which is 0.15 m ahead of it on the rigs.
constexpr float CameraRadius = 0.2f;  // metres
constexpr float WallGap = 0.1f;       // metres between the camera and a wall

}  // namespace

float ClearDistance(Vec3 origin, Vec3 direction, float distance, LayerMask solids) {
    float clear = distance;
    // The ray sees a wall that the ball already touches where it starts, and the ball sees edges beside the ray.
    if (const auto wall = Physics::Raycast(origin, direction, distance + WallGap, solids, Triggers::Ignore)) {
        clear = std::min(clear, wall->distance - WallGap);
    }
    if (const auto wall = Physics::SphereCast(origin, CameraRadius, direction, distance, solids, Triggers::Ignore)) {
        clear = std::min(clear, wall->distance + CameraRadius - WallGap);
    }
    return std::max(clear, 0.0f);
}

void CameraClearance::OnEnable() {
    if (!keeping.IsRunning()) keeping = RunRoutine(Keep());
}

Task CameraClearance::Keep() {
    for (;;) {
        co_await EndOfFrame();  // after every late update, so after whatever moved the camera
        if (IsActiveAndEnabled()) Clear();
    }
}

void CameraClearance::Clear() {
    constexpr float AtThePivot = 1e-3f;  // metres
    const auto parent = object().parent();
    if (!parent) return;
    // Where the rig left it last frame and nothing has moved it since, it starts again from the rig's own pose.
    if (raised) {
        if (transform().localPosition() == raisedTo) transform().SetLocalPosition(unraisedAt);
        if (transform().localRotation() == tiltedTo) transform().SetLocalRotation(levelAs);
        raised = false;
    }
    if (sideRoom > 0 && transform().localPosition() == steppedTo) transform().SetLocalPosition(restingAt);
    const Vec3 pivot = parent->position();
    const Vec3 offset = transform().position() - pivot;
    const float length = Length(offset);
    if (length < AtThePivot) return;
    const Vec3 way = offset / length;
    // Out to the close-in distance too: whether a wall stands that near behind the camera tells whether a wall
    // brought it in, by this or by the rig's own wall test, or the rig holds it near of its own accord.
    const float clear = ClearDistance(pivot, way, std::max(length, closeIn), solids);
    if (clear < length) transform().SetPosition(pivot + way * clear);
    if (sideRoom > 0) StepAside(pivot);
    if (closeIn > 0) LookDown(pivot, clear);
}

void CameraClearance::LookDown(Vec3 pivot, float wall) {
    constexpr float HighestRise = 1.2f;  // metres above where the wall left it
    constexpr float Fading = 5;          // degrees over which it starts to look down, below `aimingAbove`
    const float already = std::asin(std::clamp(-transform().forward().y, -1.0f, 1.0f));
    // Fully risen with the wall at half the distance: nearer still, the player's figure lies well below the middle
    // of the view. A framing that the rig sets close in, with no wall behind it, is its own.
    const float share = InverseLerp(closeIn, closeIn / 2, wall) *
                        InverseLerp(Radians(aimingAbove), Radians(aimingAbove + Fading), already);
    if (share <= 0) return;
    unraisedAt = transform().localPosition();
    levelAs = transform().localRotation();
    // Up the parent's own up, which keeps the rig's distance along its line as it was.
    const auto parent = object().parent();
    const Vec3 up = parent->up(), eye = transform().position();
    const Vec3 risen = eye + up * ClearDistance(eye, up, HighestRise * share, solids);
    const Vec3 offset = risen - pivot;
    const float length = Length(offset);
    const Vec3 to =
        length > 1e-3f ? pivot + offset * (ClearDistance(pivot, offset / length, length, solids) / length) : eye;
    transform().SetPosition(to);
    // Only down: the way it faces stays the rig's, which the player turns.
    const Vec3 level = Flat(transform().forward());
    if (LengthSquared(level) > 1e-6f) {
        constexpr float Steepest = 80;  // degrees below the horizon
        const Vec3 ahead = Normalized(level), aim = pivot - Axis::Up * figureBelow - to;
        const float onTheFigure = std::atan2(-aim.y, std::max(Dot(aim, ahead), 1e-3f));
        const float below = std::max(std::min(onTheFigure, Radians(Steepest)), already);
        const Vec3 look = ahead * std::cos(below) - Axis::Up * std::sin(below);
        transform().SetRotation(Slerp(transform().rotation(), LookRotation(look), share));
    }
    raisedTo = transform().localPosition();
    tiltedTo = transform().localRotation();
    raised = true;
}

void CameraClearance::StepAside(Vec3 pivot) {
    constexpr float EaseBack = 2;  // metres a second, back towards the line once the wall beside it ends
    restingAt = transform().localPosition();
    const Vec3 across = Flat(transform().right());
    if (LengthSquared(across) < 1e-6f) return;
    const Vec3 right = Normalized(across), eye = transform().position();
    // A ray each way is enough: what stands beside the camera only has to be kept at a distance, not out of its ball.
    const auto room = [&](Vec3 way) {
        const auto wall = Physics::Raycast(eye, way, sideRoom, solids, Triggers::Ignore);
        return wall ? std::max(wall->distance - WallGap, 0.0f) : sideRoom;
    };
    const float roomLeft = room(-right), roomRight = room(right);
    float wanted = 0;  // to the right
    if (roomLeft < sideRoom && roomRight < sideRoom) {
        wanted = (roomRight - roomLeft) / 2;  // between two walls: the middle
    } else if (roomLeft < sideRoom) {
        wanted = sideRoom - roomLeft;
    } else if (roomRight < sideRoom) {
        wanted = roomRight - sideRoom;
    }
    // Away from a wall at once, so that it never fills the view for a frame; back gently, so that the view does not
    // jump where the wall ends.
    const bool further = wanted * aside >= 0 && std::abs(wanted) > std::abs(aside);
    aside = further ? wanted : MoveTowards(aside, wanted, EaseBack * Time::UnscaledDelta());
    if (aside == 0) {
        steppedTo = restingAt;
        return;
    }
    // Never round a corner out of the player's sight.
    Vec3 to = eye + right * std::min(std::abs(aside), aside > 0 ? roomRight : roomLeft) * (aside > 0 ? 1.0f : -1.0f);
    const Vec3 offset = to - pivot;
    if (const float length = Length(offset); length > 1e-3f) {
        to = pivot + offset * (ClearDistance(pivot, offset / length, length, solids) / length);
    }
    transform().SetPosition(to);
    steppedTo = transform().localPosition();
}

void KeepInTheClear(Camera& camera, LayerMask solids) {
    constexpr float NearClip = 0.15f;  // metres; a wall may be 0.1 m behind the camera
    camera.nearClip = NearClip;
    camera.object().Add<CameraClearance>().solids = solids;
    auto& fade = camera.object().Add<OccluderFade>();
    fade.layers = LayerMask::Of(Art::Layers::Ladder, Art::Layers::Rival);
    fade.players = LayerMask::Of(Art::Layers::Player);
}

}  // namespace Common
