#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/camera/framing_rig.h"

namespace Dravik {

class dkPlayerController;

using Dk_FollowPlayer = Shared::OrbitFollow;
using Dk_CameraCollider = Shared::OrbitCollider;

class FocusCamera : public Shared::FocusCamera {
public:
    /// Stands at the viewpoint at once, with no flight: for a body that replaces a framed one.
    void HoldFocus();
    void SetOff() { focusCamera->SetEnabled(false); }

private:
    void ShowJoystick(bool isShown) override;
};
using Dk_FocusCamera = FocusCamera;

/// The rig's place for a shake of the camera. No hit in this mode shakes it, so it does nothing.
class Dk_ShakeCamera : public Component {};

/// The camera rig.
class Dk_CameraController : public Shared::FramingRig {
public:
    Ref<Camera> _ShopCamera;  // a fixed view of the square, off until the rig has glided to it
    Ref<Dk_ShakeCamera> _ShakeCamera;
    Vec3 _ThirdPersonPos{};  // the rig as it stood when the shop view was entered
    Quat _ThirdPersonRotation{};
    Quat _P0Rotation{};

    /// The player's body has been replaced: a framed view goes on framing the new one.
    void OnPlayerReplaced(dkPlayerController& old, dkPlayerController& now);

    /// Glides the rig onto the shop camera in 0.3 s and hands over to it; `onComplete` runs once it has.
    void SwitchFirstPersionCamera(Callback<> onComplete = {});
    /// Glides back to where the rig stood, as far behind the pivot as the wall test allows, and gives the player the
    /// controls again.
    Task SmoothTransitionToThirdPerson();
    /// Starts that glide back in place of any glide under way.
    void SwitchThirdPersionCameraBack();
    void SwitchShopCameraCallback();

private:
    std::pair<float, float> thirdPersonLimits{0.5f, FollowDistance};  // the wall test's nearest and farthest
    TaskHandle transition;                                            // the glide under way, to the shop view or back
    bool returning = false;

    Task SmoothTransitionToFirstPerson(Callback<> onComplete, bool fromThirdPerson);
    Task Blend(Vec3 toPosition, Quat toRotation, Quat toPivot, Vec3 toCamera);
    Shared::FocusCamera* playerFocus() const override;
};

/// Makes `root` the rig, with the main camera and the shop camera at `shopView`. It looks along the root's forward
/// axis.
Dk_CameraController& AddCameraRig(Object& root, Object& shopView);

}  // namespace Dravik
