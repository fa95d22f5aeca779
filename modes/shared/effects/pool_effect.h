#pragma once

#include "modes/shared/shared.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Shared {

/// A one-shot effect of a house mode's pool: it plays when taken, fades and puts itself back. A caller may parent
/// and scale it; it comes back from the pool with neither. Each mode names its kinds and says which pool it goes to.
class PoolEffect : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    bool clearParticle = false;   // at its end it goes at once, particles and all; else they fade first
    float waitToStopTime = 0.5f;  // seconds of fading
    bool seftDestroy = true;      // it ends itself
    float waitToDestroyTime = 1;  // seconds of playing
    Ref<TrailRenderer> trail;     // optional
    bool isLoop = false;          // ends only when its owner puts it back
    Vec3 rootScale{1};

    /// Its up turns to that direction by the shortest way.
    void SetInfo(Vec3 upDir);
    /// Ends it now as its timer would: emission stops, the particles fade, and it goes back.
    void WaitAndDestroyEffect();
    /// Back to its pool now, unparented and at its own size.
    void DestroyEffect();
    void StopEmitting();

protected:
    /// Puts it back into its mode's pool.
    virtual void ReturnToPool() = 0;

private:
    void OnEnable() override;
    void OnDisable() override { StopEmitting(); }
    Task WaitToDestroy();
    Task FadeOut();

    TaskHandle ending;
};

}  // namespace Shared
