#pragma once

#include "core/singleton.h"
#include "modes/shared/hud/flying_coins.h"

/// Coins and cups that fly across the HUD to its counters when the player gains gold or cups. A caller is told half
/// a second after the first of them has arrived.
class ParticleImageController : public TessarGame::Core::Runtime::Singleton::Singleton<ParticleImageController> {
public:
    Engine::Ref<Shared::FlyingCoins> cupEffect;
    Engine::Ref<Shared::FlyingCoins> goldEffect;
    Engine::Ref<Shared::FlyingCoins> m_ParticleImage;  // spare

    void PlayCupAttaction(Engine::Callback<> onComplete = {});
    void PlayDollaAttaction(Engine::Callback<> onComplete = {});

    /// For the profile: a flight, when the HUD has one.
    static void PlayCup();
    static void PlayGold();

private:
    void Init() override {}
};
