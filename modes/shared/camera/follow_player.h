#pragma once

#include "hub/kit/camera/touch_field.h"
#include "modes/shared/camera/camera_collider.h"

namespace Pavrel {
using Engine::Object;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;

/// The root of a third-person camera rig: it trails its target and turns with the player's drag.
/// `AddFollowRig` builds one.
class pz_FollowPlayer : public Component {
public:
    Ref<TouchField> _touchField;  // unless set, the one in the loaded scenes when the rig starts
    Ref<pz_CameraCollider> _cameraCollider;
    Ref<Transform> target;
    Ref<Transform> po;  // a pivot that takes the pitch too, without limits
    Ref<Transform> cam;
    float smooth_speed = 0.3f;  // the share of the remaining distance covered in each frame
    float speedRotate = 0.2f;   // degrees a pixel
    float minY = -10;           // degrees of pitch; negative looks up
    float maxY = 70;

    pz_CameraCollider& CameraCollider() const { return *_cameraCollider; }

    /// For the collider too. An empty target rests the rig.
    void SetTarget(Ref<Transform> newTarget);

    /// Looks the way that the target faces.
    void SetInfo();

    /// Looks along that yaw, and measures walls from the player.
    void ResetCam(Vec3 euler, Ref<Transform> player);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Turn(Vec2 degrees);
};

/// Makes `root` a rig with its pivot and main camera, blocked by the ground layer.
pz_FollowPlayer& AddFollowRig(Object& root);

}  // namespace Pavrel
