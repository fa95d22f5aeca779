#pragma once

#include "engine/render/camera.h"
#include "modes/shared/camera/rig_blend.h"
#include "modes/shared/shared.h"

namespace Shared {
class OrbitCollider;
class OrbitFollow;
class ShakeCamera;
}  // namespace Shared

namespace Ormund {
using Engine::Callback;
using Engine::Camera;
using Engine::Component;
using Engine::Quat;
using Engine::Ref;
using Engine::Task;
using Engine::Vec3;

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

}  // namespace Ormund
