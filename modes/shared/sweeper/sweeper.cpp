/*
 * Moves a sweeper over the ground towards its end point and remembers whom it has hit. One list
 * holds for a whole run and is emptied when ticking is enabled; the other holds cooldowns that run
 * down with the ticks.
 */
#include "modes/shared/sweeper/sweeper.h"

namespace Shared {

void Sweeper::Init(float newSpeed, int newDamage, Vec3 target) {
    speed = newSpeed;
    damage = newDamage;
    targetPos = target;
}

bool Sweeper::TryHitTarget(Ref<Object> target) {
    if (std::ranges::count(_hitVictims, target) > 0) return false;
    _hitVictims.push_back(target);
    return true;
}

void Sweeper::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    _hitVictims.clear();
}

void Sweeper::OnTickableUpdated(float dt) {
    constexpr float ArrivalDistance = 0.1f;  // metres
    const Vec3 position = transform().position();
    // The goal takes the sweeper's own y, so its height stays. At speed 10, a tick of 0.02 s
    // covers at most 0.2 m.
    transform().SetPosition(MoveTowards(position, {targetPos.x, position.y, targetPos.z}, speed * dt));
    std::erase_if(_hitCooldowns, [dt](Cooldown& cooldown) { return (cooldown.secondsLeft -= dt) <= 0; });
    // Nothing here ends the run, so OnArrived comes again each tick until the subclass moves the
    // sweeper, gives it a new target or stops its ticking.
    if (FlatDistance(transform().position(), targetPos) < ArrivalDistance) OnArrived();
}

bool Sweeper::IsCoolingDown(Ref<Object> victim) const {
    return std::ranges::count(_hitCooldowns, victim, &Cooldown::victim) > 0;
}

void Sweeper::StartCooldown(Ref<Object> victim) {
    _hitCooldowns.push_back({victim, DAMAGE_COOLDOWN});
}

}  // namespace Shared
