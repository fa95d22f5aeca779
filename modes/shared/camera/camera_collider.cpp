/*
 * Each late update casts a ray from above the target, backwards along the camera's view, and turns
 * the result into a wanted distance. SetPosition eases the camera towards it and takes the current
 * distance from the camera's own local z. The zooms and SetDistancePlayerMax never move the camera
 * themselves: they tween `offer` and `dis_max`, which the next step reads.
 */
#include "modes/shared/camera/camera_collider.h"

#include "engine/physics/physics.h"

using namespace Common;

namespace Pavrel {
namespace {

constexpr float RayLength = 100;  // metres
constexpr float WallGap = 0.1f;   // metres
constexpr float ShareClosedEachFrame = 0.1f;

}  // namespace

void pz_CameraCollider::SetTarget(Ref<Transform> target) {
    _target = target;
    _cam->fieldOfView = 60;
    _cam->transform().SetLocalRotation({});
}

void pz_CameraCollider::OnLateUpdate() {
    if (!_target || isCamCut) return;
    const Vec3 origin = _target->position() + Axis::Up * heightOffset;
    const auto wall = Physics::Raycast(origin, -_cam->transform().forward(), RayLength, _layerMask, Triggers::Ignore);
    // WallGap keeps the camera just short of the surface; with no hit, it heads for the full
    // distance.
    SetPosition(wall ? wall->distance - WallGap : dis_max);
}

void pz_CameraCollider::SetPosition(float wanted) {
    const float current = std::abs(_cam->transform().localPosition().z);
    // From 10 m with a wanted distance of 4, one step goes to 9.4. The inner max keeps the bounds
    // in order, which std::clamp requires, so `dis_min` wins when `dis_max` falls below it.
    const float distance = std::clamp(Lerp(current, wanted, ShareClosedEachFrame), dis_min, std::max(dis_min, dis_max));
    _cam->transform().SetLocalPosition({0, 0, -(distance + offer)});
}

void pz_CameraCollider::SetDistancePlayerMax(float value) {
    TweenField(&pz_CameraCollider::dis_max, value, 0.4f);
}

void pz_CameraCollider::ZoomIn(bool isHold) {
    if (isHold) {
        hold.Kill();
        hold = TweenField(&pz_CameraCollider::offer, -1, 5);
    } else if (!punch.IsActive()) {
        hold.Kill();  // or it would go on writing over the punch
        punch = Sequence(*this)
                    .Append(TweenField(&pz_CameraCollider::offer, 0.7f, 0.08f))
                    .Append(TweenField(&pz_CameraCollider::offer, 1, 0.08f));
    }
}

void pz_CameraCollider::ZoomOut() {
    hold.Pause();  // the next hold replaces it
    TweenField(&pz_CameraCollider::offer, 1, 0.5f);
}

Tween pz_CameraCollider::TweenField(float pz_CameraCollider::* field, float to, float seconds) {
    return TweenProperty(*this, field, [field](auto& self, float value) { self.*field = value; }, to, seconds);
}

}  // namespace Pavrel
