#pragma once

#include "engine/async/task.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// A trigger that costs hit points once for each time that the player enters it, however long they stay: a gate that
/// goes off and on again over a player standing in it costs nothing more. Its object has its renderer.
class Laser : public Component {
public:
    int DamageLaser = 15;   // hit points
    float fadeTime = 0.5f;  // seconds

    /// Switches it on at full strength; after that many seconds it fades and goes off.
    void OnShowTemporarily(float showDuration);

    /// Gives it a box when it has none, and makes that a trigger.
    void AddBoxColliderTrigger();

private:
    void OnEnable() override { watch.Stop(); }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Task ShowFor(float seconds);

    /// While it is off no exit is reported: it looks for itself whether the player who was hit has stepped out.
    Task WatchWhileOff();

    bool hasHit = false;
    Ref<Collider> inside;  // the player who was hit, until they step out
    TaskHandle show;
    TaskHandle watch;
};

/// Shows a laser on a steady beat.
class LaserTimer : public Component {
public:
    Ref<Laser> laser;
    float firstDelay = 0;       // seconds
    float period = 3.2f;        // seconds from one show to the next
    float showDuration = 1.2f;  // seconds

private:
    void OnStart() override { Run(Beat()); }
    Task Beat();
};

}  // namespace Kelvora
