#pragma once

#include "modes/fendly/camera/shake_camera.h"
#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Fendly {

using fyCameraCollider = Shared::OrbitCollider;

class fyFollowPlayer : public Shared::OrbitFollow {
public:
    /// A quarter turn from the road towards that guard house.
    void SetNpcHouseSideViewByHouseId(int houseId, float duration);
};

class FocusCamera : public Shared::FocusCamera {
    void ShowJoystick(bool isShown) override;
};

/// The camera rig, and its scripted moves.
class fyCameraController : public Component {
public:
    Ref<Camera> _MainCamera;
    Ref<Camera> _ShopCamera;
    Ref<fyFollowPlayer> _FollowPlayer;
    Ref<fyCameraCollider> _CameraCollider;
    Ref<fyShakeCamera> _ShakeCamera;
    Vec3 caughtCameraLocalPos{0, -0.4f, -4.5f};
    float caughtCameraDuration = 0.25f;  // seconds of the zoom, and of its reset

    /// The wall test rests until the reset, which returns to the framing of before the first catch.
    void ZoomCameraWhenCaught();
    void ResetCameraAfterCaught();

    void SetNpcHouseSideViewByHouseId(int houseId);
    void SnapCameraBehindDirection(Vec3 moveDirection);

    /// Flies into the shop camera and hands over to it.
    void SwitchFirstPersionCamera(Callback<> onComplete);
    Task SmoothTransitionToThirdPerson();

private:
    struct RigPose {
        Vec3 position;
        Quat rotation;
        Quat pivot;
        Vec3 camera;  // local
    };

    RigPose CurrentPose() const;
    Task BlendTo(RigPose to);
    Task EnterFirstPerson(Callback<> onComplete);
    Tween MoveCameraTo(Vec3 localPosition);

    std::optional<Vec3> normalCameraLocalPos;
    RigPose thirdPersonPose;
};

/// Makes `root` the rig, with the main camera.
fyCameraController& AddCameraRig(Object& root);

}  // namespace Fendly
