#pragma once

#include "engine/ui/panel_particles.h"
#include "modes/quarrow/quarrow.h"

namespace Quarrow {

/// The flights across the screen: cups when a course is won, banknotes into the money counter.
class ParticleImageController : public Singleton<ParticleImageController> {
public:
    Ref<PanelParticles> cupEffect;
    Ref<PanelParticles> goldEffect;
    Ref<PanelParticles> cashEffect;

    /// `onComplete` is called once, half a second after the first of them arrives.
    void PlayCupAttaction(Callback<> onComplete = {});
    void PlayDollaAttraction(Callback<> onComplete = {});

private:
    void Play(PanelParticles& effect, Callback<> onComplete);
};

}  // namespace Quarrow
