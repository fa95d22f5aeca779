#pragma once

#include "engine/render/camera.h"
#include "modes/ormund/ormund.h"

namespace Shared {
class OrbitCollider;
class OrbitFollow;
class ShakeCamera;
}  // namespace Shared

namespace Ormund {

/// The switches of the camera rig: into the player's eyes and back out, and the zoom by the mouse wheel or by two
/// fingers spread apart on the right half of the screen.
class CameraController : public Component {
public:
    static constexpr float BlendTime = 0.3f;  // seconds, into the eyes and back
    static constexpr float PinchStep = 40;    // pixels that two fingers must spread, or close, to zoom

    Ref<Camera> _MainCamera;
    Ref<Camera> _ShopCamera;  // the eyes of the player, while they look
    Ref<Shared::OrbitFollow> _FollowPlayer;
    Ref<Shared::OrbitCollider> _CameraCollider;
    Ref<Shared::ShakeCamera> _ShakeCamera;
    Vec3 _ThirdPersonPos{};  // the rig as it stood before the eyes took over
    Quat _ThirdPersonRotation{};
    Quat _P0Rotation{};

    /// Glides the rig into the player's eyes and hands over to them; `onComplete` runs once it has.
    void SwitchFirstPersionCamera(Callback<> onComplete = {});

    /// Glides back to where the rig stood, and gives the player the stick again.
    Task SmoothTransitionToThirdPerson();
    void SwitchShopCameraCallback();

    bool IsFirstPerson() const { return fromTheEyes; }

private:
    void OnUpdate() override;
    void Zoom();
    Task SmoothTransitionToFirstPerson(Callback<> onComplete);
    Task Blend(Vec3 toPosition, Quat toRotation, Quat toPivot, Vec3 toCamera);

    std::pair<float, float> thirdPersonLimits{0.5f, 10};  // the wall test's nearest and farthest, in metres
    bool fromTheEyes = false;
    bool blending = false;
    float pinchFrom = 0;  // pixels between the two fingers when they came down, or 0
    bool zoomedIn = false;
};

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
