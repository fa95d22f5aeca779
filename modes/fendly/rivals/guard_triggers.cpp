/*
 * Turns the player's and the guard's contacts with trigger volumes into calls on the guard. The
 * zone reports a passer-by, the home reports the guard's return and the first exit of a
 * transformed player, and the attack collider ends a chase with a hit. The two flags make sure
 * that one visit or one draw is reported once.
 */
#include "modes/fendly/rivals/guard_triggers.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/player/player_action.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/world/map_manager.h"

namespace Fendly {

void NpcZoneTrigger::OnTriggerEnter(Collider& other) {
    // While the flag is set, further entries are ignored until the player leaves or `Rearm` clears
    // it.
    if (!other.HasTag(Tags::Player) || hasTriggered) return;
    fyPlayerController& player = *Controller().playerController;
    if (player.isTransformed || player.IsCaughtByNpc()) return;
    hasTriggered = true;
    npc->OnPlayerEnterZone(player.transform());
}

void NpcZoneTrigger::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    fyPlayerController& player = *Controller().playerController;
    if (!player.isTransformed) npc->OnPlayerExitZone(player.transform());
    // Cleared for a transformed player too, although the guard is not told, so that the next visit
    // counts again.
    hasTriggered = false;
}

bool NpcHomeTrigger::Contains(Vec3 feet) const {
    constexpr float BodyRadius = 0.6f;  // metres; a little more than a guard's, so that no entry falls between the two
    return FlatDistance(object().Get<Collider>().ClosestPoint(feet), feet) <= BodyRadius;
}

void NpcHomeTrigger::OnTriggerEnter(Collider& other) {
    if (npc && other.object().IsWithin(npc->transform())) npc->OnEnterHome();
}

void NpcHomeTrigger::OnTriggerExit(Collider& other) {
    // The tag is tested first, so another collider that leaves does not use up the wait. The
    // player's first exit does, even if the transformation is over by then.
    if (!other.HasTag(Tags::Player) || !std::exchange(waitFirstExitAfterTransformed, false)) return;
    fyPlayerController& player = *Controller().playerController;
    if (!player.isTransformed) return;
    npc->OnTransformedPlayerExitHouse(player.transform());
    player.scrollArrow->SetTarget(Controller().mapManager->allHouse.front()->pointArrow);
    SetLoopSound(true, FendlySoundType::SFX_Warning);
}

void ColliderAttack::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    Controller().playerController->playerAction->AttackedByBoss();
    npcController->ForceBackToHouseAndSleep();
}

}  // namespace Fendly
