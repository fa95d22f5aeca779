#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Lunvik {

/// A visual effect of the pool: it plays when taken, fades and puts itself back. A caller may scale it; it comes
/// back from the pool at its own size.
class Effect : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    bool clearParticle = false;   // at its end it goes at once, particles and all; else they fade first
    float waitToStopTime = 0.5f;  // seconds of fading
    EffectType effectType = EffectType::None;
    bool seftDestroy = true;         // it ends itself
    float waitToDestroyTime = 1.5f;  // seconds of playing
    Ref<TrailRenderer> trail;        // optional
    bool isLoop = false;             // ends only when its owner puts it back
    Vec3 rootScale{1};

    EffectType Type() const { return effectType; }

    void SetInfo(Vec3 upDir);
    void WaitAndDestroyEffect();
    void DestroyEffect();
    void StopEmitting();

private:
    void OnEnable() override;
    void OnDisable() override { StopEmitting(); }
    Task WaitToDestroy();
    Task FadeOut();

    TaskHandle ending;
};

}  // namespace Lunvik
