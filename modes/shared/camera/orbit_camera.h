#pragma once

#include <limits>

#include "hub/kit/camera/touch_field.h"
#include "modes/shared/camera/camera_collider.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The hub's wall test, closing in fast enough for a player who jumps about between walls.
class OrbitCollider : public Pavrel::pz_CameraCollider {
public:
    OrbitCollider() { heightOffset = 0; }

    void SetPosition(float wanted) override;
};

/// The root of a camera rig: it trails its target and yaws with the player's drag, while a pivot in it pitches.
class OrbitFollow : public Component {
public:
    Ref<Pavrel::TouchField> _touchField;  // unless set, the one in the loaded scenes when the rig starts
    Ref<OrbitCollider> _cameraCollider;
    Ref<Transform> target;
    Ref<Transform> po;          // the pivot
    float smooth_speed = 0.3f;  // the share of the remaining distance covered in each frame
    /// How a drag turns the rig. By frame time, `speedRotate` is degrees a second for a drag of one pixel a frame;
    /// otherwise it is degrees a pixel of drag, so that a drag turns as far at any frame rate or time scale.
    bool turnByFrameTime = true;
    float speedRotate = 12;
    /// The rig goes no lower than this, in metres: a target that drops below it is watched falling, not followed.
    float lowestHeight = -std::numeric_limits<float>::infinity();
    float minY = -10;  // degrees of pitch; negative looks up
    float maxY = 70;

    /// Gives `object()` its pivot, its main camera `distance` metres behind, and the wall test. For recipes.
    Camera& BuildRig(float distance, float pitch);

    /// For the collider too. The rig jumps to its first target, and glides to any later one.
    void SetTarget(Ref<Transform> newTarget);

    /// Looks that way from behind. A direction with no horizontal part changes nothing.
    void SnapBehindDirection(Vec3 direction, float pitch);

    /// An angle of 0..360 is read as -180..180.
    static float ClampSigned(float angle, float min, float max) { return std::clamp(DeltaAngle(0, angle), min, max); }

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Shared
