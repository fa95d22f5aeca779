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
    const Vec3 pivot = parent->position();
    const Vec3 offset = transform().position() - pivot;
    const float length = Length(offset);
    if (length < AtThePivot) return;
    const float clear = ClearDistance(pivot, offset / length, length, solids);
    if (clear < length) transform().SetPosition(pivot + offset * (clear / length));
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
