#pragma once

#include "modes/lunvik/lunvik.h"
#include "modes/shared/hud/flying_coins.h"

namespace Lunvik {

/// Gold, snow and cups that fly across the HUD to their counters when the player gains them. A caller is told half
/// a second after the first of them has arrived.
class ParticleImageController : public Singleton<ParticleImageController> {
public:
    Ref<Shared::FlyingCoins> cupEffect;
    Ref<Shared::FlyingCoins> goldEffect;
    Ref<Shared::FlyingCoins> snowEffect;
    Ref<Shared::FlyingCoins> m_ParticleImage;  // spare

    void PlayCupAttaction(Callback<> onComplete = {});
    void PlayDollaAttaction(Callback<> onComplete = {});
    void PlaySnowAttaction(Callback<> onComplete = {});

    /// For the profile: a flight, when the HUD has one.
    static void PlayCup();
    static void PlayGold();
    static void PlaySnow();

private:
    void Init() override {}
};

}  // namespace Lunvik
