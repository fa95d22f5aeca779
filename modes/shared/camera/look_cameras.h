#pragma once

#include <functional>

#include "modes/shared/shared.h"

namespace Shared {
class OrbitFollow;
}

namespace Ormund {
using Engine::Component;
using Engine::Object;
using Engine::Quat;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;

/// A camera that looks about by one finger's drag on the right half of the screen, to the right of where it stands
/// (yaw 20 to 150 degrees) or to its left (210 to 330).
class FirstPersonCamera : public Component {
public:
    static constexpr float RestYaw = 85;  // degrees: the middle of the right-hand range

    float sensitivity = 0.1f;  // degrees a pixel
    float xRotation = 0;       // degrees of pitch; negative looks up
    float yRotation = 0;
    bool isDragging = false;
    Vec2 lastTouchPos{};
    bool isRight = false;
    /// The look area's own listener, which a drag may begin on although it is one; without it, a drag begins only
    /// where no listener is.
    std::function<Ref<Object>()> lookField;

    /// Takes up the object's own pitch and yaw.
    void SetRotate();

private:
    void OnEnable() override { SetRotate(); }
    void OnUpdate() override;
};

/// A camera that trails its target at an offset and looks at it.
class CameraFollow : public Component {
public:
    Ref<Transform> target;
    Vec3 offset{};
    float followSpeed = 10;  // share of the gap closed in a second

    void LookAtPlayer();

private:
    void OnLateUpdate() override { LookAtPlayer(); }
};

/// Hands the rig's root over to `follow`, which trails a toy the player steers, or back to the rig. The pivot's turn
/// is kept in `pivotRotation` meanwhile, level, since the root itself looks at the toy.
void FollowWithRig(Shared::OrbitFollow& rig, CameraFollow& follow, bool isFollowing, Quat& pivotRotation);

}  // namespace Ormund
