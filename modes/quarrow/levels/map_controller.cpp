/*
 * Runs one course from its start to its finish. SetInfo arms the finish trigger and announces the
 * start; OnVictoryTrigger then sorts those who arrive, ending the level for a player and sending
 * an agent back to its pool after a dance. The rest gives the pets their owner and picks places
 * for agents to spawn.
 */
#include "modes/quarrow/levels/map_controller.h"

#include "engine/math/random.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/pets/pet_controller.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/leaderboard.h"
#include "modes/quarrow/world/traps.h"

namespace Quarrow {

void MapController::SetInfo() {
    if (!VictoryCollider) return Log::Info("map controller missing victory collider");
    victoryTrigger = VictoryCollider->object().Find<CallOnTriggerComponent>();
    if (!victoryTrigger) return Log::Info("map controller missing victory trigger");
    // Removing first keeps a repeated SetInfo from leaving two handlers, which would handle each
    // arrival twice.
    victoryTrigger->OnEnter.Remove(this);
    victoryTrigger->OnEnter.Add(this, &MapController::OnVictoryTrigger);
    // The win closes both the flag and the collider, so a new start has to open both again.
    won = false;
    VictoryCollider->SetEnabled(true);
    if (!leaderBoard) {
        Log::Info("MapController: leaderBoard is null.");
    } else {
        leaderBoard->SetInfo();
    }
    // Reached only with a working finish: a missing collider or trigger returns earlier and no
    // start is announced, while a missing leaderboard does not prevent it.
    if (levelStart) levelStart();
}

void MapController::OnVictoryTrigger(Collider& other) {
    if (other.HasTag(Tags::Player)) {
        if (won) return;
        const auto player = other.object().FindInParents<PlayerController>();
        if (!player) return Log::Info("map controller missing player controller");
        // Set only once the controller is found, so that a player collider without one does not
        // use up the win.
        won = true;
        VictoryCollider->SetEnabled(false);
        if (const auto controller = GameController::Instance()) controller->OnWinLevel();
        player->NotifyWinGame();
        player->PlayVictoryDance();
        PlaySound(SoundType::victory);
        if (playerWin) playerWin();
        return;
    }
    if (other.HasTag(Tags::Agent)) {
        const auto agent = other.object().FindInParents<AgentController>();
        if (!agent) return Log::Info("map controller missing agent controller");
        agent->PlayVictoryDanceAndReturnToPool();
    }
}

void MapController::HandPetsTo(Ref<Transform> owner, bool restart) {
    for (const auto& pet : pets) {
        if (!pet) continue;
        pet->owner = owner;
        // The owner is handed over in any case, even an empty one, but a pet is started again only
        // when there is someone to follow.
        if (restart && owner) pet->OnPet();
    }
}

bool MapController::TryGetRandomAgentSpawn(Vec3& position, Quat& rotation) const {
    // Both results are reset first, so a caller that gets false holds default values and not old
    // ones.
    position = {};
    rotation = {};
    if (AgentsSpawnPos.empty()) {
        Log::Info("map controller missing agent spawn positions");
        return false;
    }
    const auto& spawn = Random().Pick(AgentsSpawnPos);
    if (!spawn) {
        Log::Info("map controller missing agent spawn point");
        return false;
    }
    position = spawn->position();
    rotation = spawn->rotation();
    return true;
}

}  // namespace Quarrow
