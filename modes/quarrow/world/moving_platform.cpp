/*
 * Moves or turns a platform in each fixed step, then takes its velocity from the local distance
 * covered. Both movements share `pass`, the covered fraction of the offset: Yoyo sends it back and
 * forth between 0 and 1, while Incremental carries the start onward after each full pass.
 */
#include "modes/quarrow/world/moving_platform.h"

namespace Quarrow {

void DynamicPlatform::OnWake() {
    startPosition = previousPosition = transform().localPosition();
    startEuler = EulerAngles(transform().localRotation());
}

void DynamicPlatform::OnFixedUpdate() {
    const float dt = Time::FixedDelta;
    if (movementType == MovementType::Rotation) Turn(dt);
    if (movementType == MovementType::Position) Slide(dt);
    const Vec3 now = transform().localPosition();
    // A turn in place leaves this at zero, as only the position is compared.
    platformVelocity = (now - previousPosition) / dt;
    previousPosition = now;
}

void DynamicPlatform::Advance(float step) {
    if (loopType == LoopType::Incremental) {
        pass += step;
        return;
    }
    if (isMovingForward) {
        pass += step;
        if (pass >= 1) {
            // The overshoot is dropped, so 1.02 becomes 1 and the platform reverses exactly at its
            // end.
            pass = 1;
            isMovingForward = false;
        }
    } else {
        pass -= step;
        if (pass <= 0) {
            pass = 0;
            isMovingForward = true;
        }
    }
}

void DynamicPlatform::Slide(float dt) {
    const float length = Length(positionOffset);
    if (length < 0.001f) return;
    // Dividing by the length turns metres into a fraction: speed 2 over 4 metres adds 0.25 in half
    // a second.
    Advance(speed * dt / length);
    if (loopType == LoopType::Incremental && pass >= 1) {
        startPosition += positionOffset;
        // The remainder is kept: 1.02 goes on as 0.02 from the new start, without a jump.
        pass -= 1;
    }
    transform().SetLocalPosition(startPosition + positionOffset * pass);
}

void DynamicPlatform::Turn(float dt) {
    // The axes are summed, so a turn of (0, 90, 45) counts as 135 degrees and takes 3 seconds at
    // speed 45.
    const float angle = std::abs(rotationOffset.x) + std::abs(rotationOffset.y) + std::abs(rotationOffset.z);
    if (angle < 0.001f) return;
    Advance(speed * dt / angle);
    if (loopType == LoopType::Incremental && pass >= 1) {
        // Kept as plain angles: converting back from a rotation at every pass would drift.
        startEuler += rotationOffset;
        pass -= 1;
    }
    transform().SetLocalRotation(Euler(startEuler + rotationOffset * pass));
}

}  // namespace Quarrow
