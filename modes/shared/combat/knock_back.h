#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// The arc of a character that was slapped away. It moves nothing itself.
///
///     for (KnockBackArc arc(away, 10, 7, 1, gravity); !arc.IsOver(); co_await NextFrame()) Move(arc.Step(dt));
class KnockBackArc {
public:
    /// Only the horizontal part of `away` counts. The forces are in metres a second; `gravity` is negative.
    KnockBackArc(Vec3 away, float horizontalForce, float upwardForce, float duration, float gravity)
        : velocity(Normalized(Flat(away)) * horizontalForce + Axis::Up * upwardForce),
          timeLeft(duration),
          gravity(gravity) {}

    bool IsOver() const { return timeLeft <= 0; }

    /// The motion of the next `dt` seconds.
    Vec3 Step(float dt) {
        timeLeft -= dt;
        velocity.y += gravity * dt;
        return velocity * dt;
    }

private:
    Vec3 velocity;
    float timeLeft;
    float gravity;
};

}  // namespace Shared
