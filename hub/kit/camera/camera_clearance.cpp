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
    // Where the rig left it last frame and nothing has moved it since, it starts again from the rig's line.
    if (sideRoom > 0 && transform().localPosition() == steppedTo) transform().SetLocalPosition(restingAt);
    const Vec3 pivot = parent->position();
    const Vec3 offset = transform().position() - pivot;
    const float length = Length(offset);
    if (length < AtThePivot) return;
    const float clear = ClearDistance(pivot, offset / length, length, solids);
    if (clear < length) transform().SetPosition(pivot + offset * (clear / length));
    if (sideRoom > 0) StepAside(pivot);
}

void CameraClearance::StepAside(Vec3 pivot) {
    constexpr float EaseBack = 2;  // metres a second, back towards the line once the wall beside it ends
    restingAt = transform().localPosition();
    const Vec3 across = Flat(transform().right());
    if (LengthSquared(across) < 1e-6f) return;
    const Vec3 right = Normalized(across), eye = transform().position();
    const float roomLeft = ClearDistance(eye, -right, sideRoom, solids);
    const float roomRight = ClearDistance(eye, right, sideRoom, solids);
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
