#include "modes/vannoch/world/waves/tsunami_controller.h"

#include "engine/physics/collider.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {

void TsunamiController::Init(float newSpeed, int newDamage, Vec3 target) {
    speed = newSpeed;
    damage = newDamage;
    targetPos = target;
}

bool TsunamiController::TryHitTarget(Ref<Object> target) {
    if (std::ranges::count(_hitVictims, target) > 0) return false;
    _hitVictims.push_back(target);
    return true;
}

void TsunamiController::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    _hitVictims.clear();
}

void TsunamiController::OnTickableUpdated(float dt) {
    constexpr float ArrivalDistance = 0.1f;
    const Vec3 position = transform().position();
    transform().SetPosition(MoveTowards(position, {targetPos.x, position.y, targetPos.z}, speed * dt));
    std::erase_if(_hitCooldowns, [dt](Cooldown& cooldown) { return (cooldown.secondsLeft -= dt) <= 0; });
    if (FlatDistance(transform().position(), targetPos) < ArrivalDistance) Pool().DestroyEnemyTsunami(this);
}

void TsunamiController::OnTriggerEnter(Collider& other) {
    const Ref<Object> victim = other.object();
    if (std::ranges::count(_hitCooldowns, victim, &Cooldown::victim) > 0) return;

    const auto player = PlayerOf(other);
    if (!player) return;
    player->DieByTsunami();
    _hitCooldowns.push_back({victim, DAMAGE_COOLDOWN});
}

}  // namespace Vannoch
