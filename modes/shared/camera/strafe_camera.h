#pragma once

#include "hub/kit/camera/touch_field.h"
#include "modes/shared/shared.h"

namespace Shared {

/// An over-the-shoulder camera for aiming: it looks from a point beside the player's shoulder, turns with the drag,
/// turns the player with it, and keeps an aim point straight ahead of itself. It moves its own object, late in the
/// frame.
class CameraStrafe : public Component {
public:
    Ref<Transform> aimAtPoint;
    Ref<Transform> shoulderPoint;
    Ref<Transform> playerRoot;
    Ref<Pavrel::TouchField> touchField;
    Vec3 shoulderOffset{};         // metres, in world space, from the shoulder point
    float positionLerpSpeed = 10;  // share of the way a second
    float rotationLerpSpeed = 12;  // the same, for the turn
    float zoomOffset = 0;          // metres behind the pivot; negative moves ahead of it
    float minZoomOffset = -0.5f;
    float maxZoomOffset = 0.5f;
    bool enableTouchLook = true;
    Vec2 lookSensitivity{0.12f, 0.12f};  // degrees a pixel
    Vec2 pitchClamp{-35, 70};            // degrees; negative looks up
    bool updateAimAtPointFromLook = true;
    float aimDistance = 20;  // metres

    /// Looks from the shoulder towards the aim point at once. Logs and does nothing more while a reference is missing.
    void Initialize();

    float yaw() const { return _yaw; }
    float pitch() const { return _pitch; }

private:
    void OnLateUpdate() override;
    bool HasRefs() const;
    Vec3 Pivot() const { return shoulderPoint->position() + shoulderOffset; }
    Vec3 Eye(Vec3 pivot, Vec3 forward) const;

    float _yaw = 0;    // degrees
    float _pitch = 0;  // degrees
};

}  // namespace Shared
