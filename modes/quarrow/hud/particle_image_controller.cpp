/*
 * Plays a particle effect and passes its first arrival on to the caller half a second later; a
 * missing effect drops the request, callback included.
 */
#include "modes/quarrow/hud/particle_image_controller.h"

#include "engine/async/tween.h"

namespace Quarrow {

void ParticleImageController::PlayCupAttaction(Callback<> onComplete) {
    if (cupEffect) Play(*cupEffect, std::move(onComplete));
}

void ParticleImageController::PlayDollaAttraction(Callback<> onComplete) {
    if (cashEffect) Play(*cashEffect, std::move(onComplete));
}

void ParticleImageController::Play(PanelParticles& effect, Callback<> onComplete) {
    effect.Play();
    Ref<PanelParticles> played = effect;
    effect.onFirstArrival.Add(this, [this, played, onComplete = std::move(onComplete)] {
        After(0.5f, [onComplete] {
            if (onComplete) onComplete();
        }).Unscaled();
        // Taken off after one arrival, so that the next play does not run this callback again.
        if (played) played->onFirstArrival.Remove(this);
    });
}

}  // namespace Quarrow
