#pragma once

#include "core/pool/fast_pool.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace TessarGame::Core::Runtime::Pool {

/// Returns its object to a pool after a delay, or when its sound or its particles have finished. To work on reused
/// copies too, it needs a pool that notifies them.
class FPUniversalDespawner : public Component, public IFastPoolItem {
public:
    int TargetPoolID = 0;  // when there is no such pool, the object is destroyed instead
    bool despawnDelayed = false;
    float delay = 0;  // seconds
    bool despawnOnParticlesDead = false;
    bool resetParticleSystem = false;  // clears the particles on return, and plays them again on reuse
    bool despawnOnAudioSourceStop = false;

    void OnFastInstantiate() override;
    void OnFastDestroy() override;

private:
    void OnStart() override;
    void BeginWatching();
    Task CheckAlive();
    Task Despawn(float seconds);

    Ref<AudioSource> sound;
    Ref<ParticleSystem> particles;
};

}  // namespace TessarGame::Core::Runtime::Pool
