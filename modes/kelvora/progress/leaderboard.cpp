/*
 * Supplies a count board with the player's completed climbs: a rebirth event pushes the new count,
 * and the overrides answer with the stored one and with rival names.
 */
#include "modes/kelvora/progress/leaderboard.h"

#include "modes/kelvora/events.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {

void kvLeaderBoardManager::OnWake() {
    Listen(this, [this](const RebirthEvent& event) { UpdatePlayerScore(event.NewRebirthLevel); });
}

double kvLeaderBoardManager::PlayerScore() const {
    return Profile().Completed;
}

std::string kvLeaderBoardManager::RivalName() const {
    return Level().GetRandomBotName();
}

}  // namespace Kelvora
