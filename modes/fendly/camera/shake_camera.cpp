/*
 * Shakes a transform about a saved rest pose: waking picks the target, starting an earthquake
 * saves its pose, late updates offset it from there, and stopping puts it back.
 */
#include "modes/fendly/camera/shake_camera.h"

#include "engine/render/camera.h"

namespace Fendly {

void fyShakeCamera::OnWake() {
    if (!shakeTarget) {
        const auto camera = object().FindInChildren<Camera>(Inactive::Include);
        shakeTarget = camera ? camera->transform() : transform();
    }
    SaveOrigin();
}

void fyShakeCamera::SaveOrigin() {
    originLocalPos = shakeTarget->localPosition();
    originLocalRot = shakeTarget->localRotation();
}

void fyShakeCamera::StartEarthquake() {
    // A restart during an earthquake keeps the old origin; saving now would take a swayed pose for
    // the rest pose.
    if (!isEarthquake) SaveOrigin();
    shakeTime = 0;
    isEarthquake = true;
}

void fyShakeCamera::StopEarthquake() {
    isEarthquake = false;
    shakeTarget->SetLocalPose(originLocalPos, originLocalRot);
}

void fyShakeCamera::OnLateUpdate() {
    constexpr float VerticalRatio = 1.37f;  // so that the two sways never fall into step
    if (!isEarthquake) return;
    shakeTime += Time::Delta();
    const float phase = shakeTime * positionSpeed;
    const Vec3 sway{std::sin(phase) * positionStrengthX, std::sin(phase * VerticalRatio) * positionStrengthY, 0};
    const float roll = std::sin(shakeTime * rotationSpeed) * rotationStrengthZ;
    // The pose is built from the origin on each update, so offsets never add up into a drift.
    shakeTarget->SetLocalPose(originLocalPos + sway, originLocalRot * AngleAxis(roll, Axis::Forward));
}

}  // namespace Fendly
