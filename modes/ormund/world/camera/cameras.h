#pragma once

#include "engine/render/camera.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/camera/rig_blend.h"

namespace Shared {
class OrbitCollider;
class OrbitFollow;
class ShakeCamera;
}  // namespace Shared

namespace Ormund {

/// The camera rig's hand-over to another camera and back: the rig glides to the other camera's pose and switches to
/// it, the stick put away; and back to where it stood, following the player again from at most 8 m. Where the other
/// camera is, and how the rig faces there, is the rig's own.
class RigHandOver : public Component {
public:
    static constexpr float BlendTime = 0.3f;                              // seconds, each way
    static constexpr float NearestOnReturn = 0.5f, FarthestOnReturn = 8;  // metres: the wall test's limits, back

    Ref<Camera> _MainCamera;
    Ref<Camera> _ShopCamera;  // the camera handed over to
    Ref<Shared::OrbitFollow> _FollowPlayer;
    Ref<Shared::OrbitCollider> _CameraCollider;
    Ref<Shared::ShakeCamera> _ShakeCamera;
    Vec3 _ThirdPersonPos{};  // the rig as it stood before the hand-over
    Quat _ThirdPersonRotation{};
    Quat _P0Rotation{};  // the pivot's

    /// Glides over and hands over; `onComplete` runs once it has. Nothing while a glide runs or once handed over.
    void SwitchFirstPersionCamera(Callback<> onComplete = {});

    /// Glides back to where the rig stood, and gives the player the stick again.
    Task SmoothTransitionToThirdPerson();
    void SwitchShopCameraCallback();

    bool IsHandedOver() const { return handedOver; }
    bool IsBlending() const { return blending; }

protected:
    /// The camera to hand over to now; none stops the switch.
    virtual Ref<Camera> CameraToTake() { return _ShopCamera; }
    /// Where the rig ends its glide towards `camera`.
    virtual Shared::RigPose PoseAt(const Camera& camera) const = 0;
    virtual void ShowControls(bool isShown) = 0;

private:
    Task SmoothTransitionToFirstPerson(Callback<> onComplete);

    bool handedOver = false;
    bool blending = false;
};

/// The switches of the camera rig: into the player's eyes and back out, and the zoom by the mouse wheel or by two
/// fingers spread apart on the right half of the screen. A quick double tap on the look area springs the view back
/// out at once.
class CameraController : public RigHandOver {
public:
    static constexpr float PinchStep = 40;        // pixels that two fingers must spread, or close, to zoom
    static constexpr float TapTime = 0.25f;       // seconds that a tap may last
    static constexpr float DoubleTapTime = 0.4f;  // seconds from the end of one tap to the end of the next
    static constexpr float TapSlop = 30;          // pixels that a tapping finger may stray, and the taps lie apart

    static constexpr float HandOverYaw = 180;  // degrees: how the rig faces as it hands over

    bool IsFirstPerson() const { return IsHandedOver(); }

private:
    Ref<Camera> CameraToTake() override;
    Shared::RigPose PoseAt(const Camera& eyes) const override;
    void ShowControls(bool isShown) override;
    void OnUpdate() override;
    void Zoom();
    void WatchTaps();

    float pinchFrom = 0;  // pixels between the two fingers when they came down, or 0
    bool zoomedIn = false;

    int tapFinger = -1;  // the finger that may be tapping, or -1
    Vec2 tapFrom{};
    double tapBegan = 0;     // unscaled seconds
    double lastTapEnd = -1;  // of the tap that may be the first of two; -1 for none
    Vec2 lastTapAt{};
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
