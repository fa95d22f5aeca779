#pragma once

#include "engine/async/tween.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// Carries the player who is in its trigger.
class ConveyorBelt : public Component {
public:
    Vec3 localDirection = Axis::Forward;
    float baseSpeed = 3;             // metres a second
    float sameDirMultiplier = 1.3f;  // for a player who walks with the belt
    float againstMultiplier = 0.5f;
    float timeUpSpeed = 3;  // seconds that a boost lasts
    float finalSpeed = 0;   // as last applied

    /// Replaces a boost that is running.
    void OnBoostSpeedTemporarily(float multiplier);

private:
    void OnTriggerStay(Collider& other) override;

    float speedMultiplier = 1;
    Tween boost;
};

/// The player who is in its trigger slides.
class IceFloor : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Marks an updraft. The player knows it by its tag, and jumps higher in it.
class BlowerBox : public Component {
    void OnWake() override { object().SetTag(Tags::Blower); }
};

}  // namespace Kelvora
