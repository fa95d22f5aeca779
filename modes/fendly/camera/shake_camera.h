#pragma once

#include "modes/fendly/fendly.h"

namespace Fendly {

/// An earthquake: sways and rolls a camera about its rest pose.
class fyShakeCamera : public Component {
public:
    Ref<Transform> shakeTarget;       // unless set, the first camera below it, or else itself
    float positionStrengthX = 0.18f;  // metres
    float positionStrengthY = 0.08f;
    float positionSpeed = 18;        // radians a second
    float rotationStrengthZ = 1.8f;  // degrees
    float rotationSpeed = 14;        // radians a second

    void SaveOrigin();
    void StartEarthquake();
    void StopEarthquake();

private:
    void OnWake() override;
    void OnLateUpdate() override;

    bool isEarthquake = false;
    Vec3 originLocalPos{};
    Quat originLocalRot;
    float shakeTime = 0;  // seconds
};

}  // namespace Fendly
