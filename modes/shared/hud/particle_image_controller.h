#pragma once

#include "core/singleton.h"
#include "modes/shared/hud/flying_coins.h"

namespace Shared {

/// Gold, cash, snow and cups that fly across the HUD to their counters when the player gains them. A caller is told
/// half a second after the first of them has arrived. Each mode sets the flights that its HUD has; one it lacks plays
/// nothing.
class ParticleImageController : public Singleton<ParticleImageController> {
public:
    Ref<FlyingCoins> cupEffect;
    Ref<FlyingCoins> goldEffect;
    Ref<FlyingCoins> snowEffect;
    Ref<FlyingCoins> cashEffect;
    Ref<FlyingCoins> m_ParticleImage;  // spare

    void PlayCupAttaction(Callback<> onComplete = {});
    void PlayDollaAttaction(Callback<> onComplete = {});  // gold
    void PlaySnowAttaction(Callback<> onComplete = {});
    void PlayCashAttaction(Callback<> onComplete = {});

    /// For the profiles: a flight, when the HUD has one.
    static void PlayCup();
    static void PlayGold();
    static void PlaySnow();
};

}  // namespace Shared
