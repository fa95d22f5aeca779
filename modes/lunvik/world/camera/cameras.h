#pragma once

#include "engine/render/camera.h"
#include "modes/lunvik/lunvik.h"

namespace Shared {
class OrbitCollider;
class OrbitFollow;
class ShakeCamera;
}  // namespace Shared

namespace Lunvik {

class pThirdPersonController;

/// The switches of the camera rig between the view that follows the player and a fixed camera of the scene: the rig
/// glides over to it, yawed round to face back, and hands over; and glides back to where it stood.
class CameraController : public Component {
public:
    static constexpr float BlendTime = 0.3f;  // seconds, each way

    Ref<Camera> _MainCamera;
    Ref<Camera> _ShopCamera;  // the fixed camera that the rig hands over to
    Ref<Shared::OrbitFollow> _FollowPlayer;
    Ref<Shared::OrbitCollider> _CameraCollider;
    Ref<Shared::ShakeCamera> _ShakeCamera;
    Vec3 _ThirdPersonPos{};  // the rig as it stood before the glide
    Quat _ThirdPersonRotation{};
    Quat _P0Rotation{};  // the pivot's

    /// Glides to `_ShopCamera` and switches to it; `onComplete` runs once it has. Nothing while a glide runs, or
    /// while the fixed camera is on.
    void SwitchFirstPersionCamera(Callback<> onComplete = {});
    /// Switches back to the main camera and glides to where the rig stood; it follows the player again after.
    Task SmoothTransitionToThirdPerson();
    void SwitchShopCameraCallback();

    bool IsOnShopCamera() const { return onShop; }
    bool IsBlending() const { return blending; }

private:
    Task SmoothTransitionToFirstPerson(Callback<> onComplete);
    Task Blend(Vec3 toPosition, Quat toRotation, Quat toPivot, Vec3 toCamera);

    std::pair<float, float> limits{0.5f, 10};  // the wall test's nearest and farthest, in metres, on leaving
    bool onShop = false;
    bool blending = false;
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
};

/// Makes the scene's rig switchable to a lookout at `at` on the back wall, looking out over the map.
void AddLookout(Object& map, CameraController& rig, Vec3 padAt, Vec3 cameraAt);

}  // namespace Lunvik
