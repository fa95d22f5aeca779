#pragma once

#include "modes/fendly/fendly.h"

namespace Fendly {

/// How hard the box is pushed: a tap sends it to the top, where it holds for a while before it sinks back.
struct SpeedGauge {
    float speedProgressUpRate = 2;       // of its whole range, a second
    float speedProgressDownRate = 1.5f;  // the same
    float maxSpeedHoldTime = 2;          // seconds
    bool alwaysMaxBoxSpeed = false;

    float speedProgress = 0;        // 0..1
    float targetSpeedProgress = 0;  // 0 or 1
    float maxSpeedTimer = 0;

    void Reset() { speedProgress = targetSpeedProgress = maxSpeedTimer = 0; }

    void Push() {
        targetSpeedProgress = 1;
        maxSpeedTimer = 0;
    }

    void Step(float dt) {
        if (alwaysMaxBoxSpeed) {
            speedProgress = 1;
            return Push();
        }
        const float rate = speedProgress < targetSpeedProgress ? speedProgressUpRate : speedProgressDownRate;
        speedProgress = MoveTowards(speedProgress, targetSpeedProgress, rate * dt);
        if (speedProgress < 1 || targetSpeedProgress < 1) return;
        maxSpeedTimer += dt;
        if (maxSpeedTimer >= maxSpeedHoldTime) targetSpeedProgress = maxSpeedTimer = 0;
    }
};

}  // namespace Fendly
