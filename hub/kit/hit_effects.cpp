/*
 * Plays an effect just above the character and, for hits listed in a table, has the pool follow it
 * with an explosion after that entry's delay.
 */
#include "hub/kit/hit_effects.h"

namespace Pavrel {
namespace {

struct Combo {
    EffectType hit;
    EffectType explosion;
    float delay;  // seconds
};

constexpr Combo Combos[] = {
    {EffectType::FreezeHit, EffectType::FreezeExplosive, 0.1f},
    {EffectType::RootHit, EffectType::RootExplosive, 0.1f},
    {EffectType::EnergyPull, EffectType::EnergyExplosive, 0.1f},
    {EffectType::BlackHolePull, EffectType::BlackHoleExplosive, 4},
};

}  // namespace

void IEffectPool::SpawnEffectSequence(EffectType hit, EffectType explosion, Vec3 position, float delay,
                                      Ref<Transform> parent) {
    InstantiateEffect(hit, position, parent);
    // The pool object must also be an Owner, or this cast throws. The lambda copies the arguments,
    // since they are needed after the call returns.
    dynamic_cast<Owner&>(*this).After(delay, [=, this] {
        // Checked only when the delay is over: if the parent has gone or been switched off
        // meanwhile, the explosion appears unattached at the hit's position.
        const bool attached = parent && parent->object().IsActive();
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
        pool->SpawnEffectSequence(effect, combo->explosion, position, combo->delay, transform());
    }
}

}  // namespace Pavrel
