/*
 * Starts the waits that an object's settings ask for, when it first starts and again when a pool
 * hands it out, and gives the object up when one of them ends. The delay and the check on sound
 * and particles run as separate routines that share Despawn as their last step. The object goes
 * back to the pool TargetPoolID if the manager has it.
 */
#include "core/pool/universal_despawner.h"

#include "core/pool/fast_pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

namespace TessarGame::Core::Runtime::Pool {
namespace {
constexpr float CheckInterval = 1;  // seconds
}

void FPUniversalDespawner::OnStart() {
    // With an option off, its reference stays empty and CheckAlive leaves it out of the test.
    if (despawnOnAudioSourceStop) sound = object().FindInChildren<AudioSource>();
    if (despawnOnParticlesDead) particles = object().FindInChildren<ParticleSystem>();
    BeginWatching();
}

void FPUniversalDespawner::OnFastInstantiate() {
    BeginWatching();
    if (resetParticleSystem && particles) particles->Play();
}

void FPUniversalDespawner::OnFastDestroy() {
    StopRoutines();
    if (resetParticleSystem && particles) particles->Clear();
}

void FPUniversalDespawner::BeginWatching() {
    if (despawnDelayed) RunRoutine(Despawn(delay));
    if (sound || particles) RunRoutine(CheckAlive());
}

Task FPUniversalDespawner::CheckAlive() {
    // The wait comes before the first test, so a sound has one interval in which to begin playing.
    // When both are watched, the first to finish ends the loop.
    do {
        co_await Seconds(CheckInterval);
    } while ((!sound || sound->IsPlaying()) && (!particles || particles->IsAlive()));
    co_await Despawn(0);
}

Task FPUniversalDespawner::Despawn(float seconds) {
    co_await Seconds(seconds);
    // Ends the other wait too, which could otherwise despawn the object a second time.
    StopRoutines();
    const auto manager = FastPoolManager::Instance();
    if (!manager) {
        Log::Error(
            "FastPoolManager is not present in the scene or being disabled! AutoDespawn will not working on "
            "GameObject {}",
            object().name());
    } else if (manager->Pools().contains(TargetPoolID)) {
        FastPoolExtensions::FastDestroy(object(), TargetPoolID);
    } else {
        object().Destroy();
    }
}

}  // namespace TessarGame::Core::Runtime::Pool
