/*
 * Passes a request for the cash animation on to cashEffect, with a callback that the caller may
 * leave out.
 */
#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/hud/flying_coins.h"

namespace Kelvora {

/// Sends cash across the HUD.
class ParticleImageController : public Singleton<ParticleImageController> {
public:
    Ref<Shared::FlyingCoins> cashEffect;

    void PlayCashAttaction(Callback<> onComplete = {}) { cashEffect->PlayDollaAttraction(std::move(onComplete)); }
};

}  // namespace Kelvora
