/*
 * Plays what a character was hit by, and for four kinds follows the hit with an explosion.
 * HandleEffectCombo looks the kind up in Combos: a match goes to the pool's SpawnEffectSequence
 * with its delay, while another kind is played once.
 */
#include "modes/shared/effects/hit_effects.h"

using namespace Common;

namespace Pavrel {
namespace {

struct Combo {
    EffectType hit;
    EffectType explosion;
};

constexpr Combo Combos[] = {
    {EffectType::FreezeHit, EffectType::FreezeExplosive},
    {EffectType::RootHit, EffectType::RootExplosive},
    {EffectType::EnergyPull, EffectType::EnergyExplosive},
    {EffectType::BlackHolePull, EffectType::BlackHoleExplosive},
};

}  // namespace

void IEffectPool::SpawnEffectSequence(EffectType hit, EffectType explosion, Vec3 position, float delay,
                                      Ref<Transform> parent) {
    InstantiateEffect(hit, position, parent);
    // The timer runs on the pool, so a pool must also derive from Owner: otherwise this reference
    // cast throws std::bad_cast.
    dynamic_cast<Owner&>(*this).After(delay, [=, this] {
        const bool attached = parent && parent->object().IsActive();
        // Without an active parent the explosion stays where the hit was, at the position captured
        // then.
        InstantiateEffect(explosion, attached ? parent->position() + Axis::Up : position, attached ? parent : nullptr);
    });
}

void PlayerEffectController::HandleEffectCombo(EffectType effect) {
    if (!pool) pool = Scenes::Find<IEffectPool>();
    const Vec3 position = transform().position() + Axis::Up;
    const auto combo = std::ranges::find(Combos, effect, &Combo::hit);
    if (combo == std::end(Combos)) {
        pool->InstantiateEffect(effect, position, transform());
    } else {
        const float delay = effect == EffectType::BlackHolePull ? blackHoleDelay : burstDelay;
        pool->SpawnEffectSequence(effect, combo->explosion, position, delay, transform());
    }
}

}  // namespace Pavrel
