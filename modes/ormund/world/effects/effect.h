#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/ormund.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ormund {

/// A one-shot effect of the pool: it plays when taken, fades and puts itself back. A caller may parent and scale it;
/// it comes back from the pool with neither.
class Effect : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    bool clearParticle = false;   // at its end it goes at once, particles and all; else they fade first
    float waitToStopTime = 0.5f;  // seconds of fading
    EffectType effectType = EffectType::None;
    bool seftDestroy = true;      // it ends itself
    float waitToDestroyTime = 1;  // seconds of playing
    bool isLoop = false;          // ends only when its owner puts it back
    Vec3 rootScale{1};

    EffectType Type() const { return effectType; }

    void StopEmitting();
    void DestroyEffect();

private:
    void OnEnable() override;
    void OnDisable() override { StopEmitting(); }
    Task WaitToDestroy();
};

}  // namespace Ormund
