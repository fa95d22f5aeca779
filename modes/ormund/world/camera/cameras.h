#pragma once

#include "engine/render/camera.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/camera/look_cameras.h"
#include "modes/shared/camera/rig_hand_over.h"

namespace Ormund {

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

/// The touch field of the scene's rig, which the look area is: none before the scene has one.
Ref<Object> LookField();

}  // namespace Ormund
