#pragma once

#include "engine/render/camera.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/camera/rig_hand_over.h"

namespace Lunvik {

class FocusCamera;
class pThirdPersonController;

/// The switches of the camera rig between the view that follows the player and a fixed camera of the scene: the rig
/// glides over to it, yawed round to face back, and hands over; and glides back to where it stood.
class CameraController : public Ormund::RigHandOver {
public:
    bool IsOnShopCamera() const { return IsHandedOver(); }

    /// Called as a full-screen panel opens. The view stays where it is: the panel covers it.
    void SwitchCameraShop() {}

    /// The close-up flies back to the rig, and the stick and the look field come back half a second later, also
    /// when no close-up was up.
    void SwitchThirdPersionCamera();

private:
    Shared::RigPose PoseAt(const Camera& camera) const override;
    void ShowControls(bool isShown) override;
};

/// The close-up camera under the player, off until a panel asks for it.
class FocusCamera : public Shared::FocusCamera {
private:
    void ShowJoystick(bool isShown) override;
};

/// A lookout on the back wall. Stop on its pad, empty-handed and on foot, and the rig glides up to the lookout's
/// camera, where a drag on the right half of the screen looks out over the map; Jump, any harm or an open panel
/// brings the view back down.
class Lookout : public Component {
public:
    static constexpr float Wait = 0.4f;  // seconds stood still on the pad

    Ref<CameraController> rig;

    bool IsLooking() const { return static_cast<bool>(looker); }
    void StepDown();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void LookOut(pThirdPersonController& player);
    Task Down(Ref<pThirdPersonController> player);

    bool onPad = false;
    float still = 0;  // seconds
    Ref<pThirdPersonController> looker;
    bool looking = false;  // the lookout's camera has taken over
    float armBefore = 10;  // metres: the camera's arm as the view went up
};

/// Makes the scene's rig switchable to a lookout at `at` on the back wall, looking out over the map.
void AddLookout(Object& map, CameraController& rig, Vec3 padAt, Vec3 cameraAt);

}  // namespace Lunvik
