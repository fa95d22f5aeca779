#pragma once

#include "engine/async/task.h"
#include "modes/kelvora/kelvora.h"

namespace Engine {
class Drawable;
}

namespace Kelvora {

/// A platform that trembles, fades away and comes back. It bears weight until it has faded.
class FadingPlatform : public Component {
public:
    float delayBeforeFade;    // seconds
    float fadeTime;           // seconds
    float reappearDelay = 3;  // seconds
    Ref<Drawable> look;       // on a child

    /// Cycles that are running go on beside the new one.
    void StartFadeCycle() { Run(Cycle()); }

protected:
    FadingPlatform(float delay, float fade) : delayBeforeFade(delay), fadeTime(fade) {}

    Ref<Collider> sensor;  // optional: off from the start of the fade until the platform is back

private:
    Task Cycle();
};

/// Fades when anything touches it. Its box becomes a trigger, so what bears weight is a child.
class TrapFade : public FadingPlatform {
public:
    TrapFade() : FadingPlatform(3, 1) {}

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& /*other*/) override { StartFadeCycle(); }
};

/// Fades when a button tells it to.
class TrapFadeActivate : public FadingPlatform {
public:
    TrapFadeActivate() : FadingPlatform(0.5f, 0.5f) {}
};

/// A trigger that sets off a row of platforms, one after another.
class TrapFadeController : public Component {
public:
    std::vector<Ref<TrapFade>> allTraps;

    void StartFade() { Run(Ripple()); }

private:
    void OnTriggerEnter(Collider& other) override;
    Task Ripple();
};

}  // namespace Kelvora
