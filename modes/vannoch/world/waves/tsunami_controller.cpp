/*
 * Gives the wave back to the pool when its sweep ends, and kills a player who enters its trigger.
 */
#include "modes/vannoch/world/waves/tsunami_controller.h"

#include "engine/physics/collider.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {

void TsunamiController::OnArrived() {
    Pool().DestroyEnemyTsunami(this);
}

void TsunamiController::OnTriggerEnter(Collider& other) {
    const Ref<Object> victim = other.object();
    if (IsCoolingDown(victim)) return;
    const auto player = PlayerOf(other);
    if (!player) return;
    player->DieByTsunami();
    // Only a player starts a cool-down; other colliders return before this.
    StartCooldown(victim);
}

}  // namespace Vannoch
