/*
 * Feeds the shared board with the race's figures: the profile's rebirth count as the player's
 * score, refreshed on each `RebirthEvent`, and random bot names for the rivals.
 */
#include "modes/pavrel/progress/leaderboard.h"

#include "modes/pavrel/events.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"

namespace Pavrel {

void pz_LeaderBoardManager::OnWake() {
    Listen(this, [this](const RebirthEvent& event) { UpdatePlayerScore(event.NewRebirthLevel); });
}

double pz_LeaderBoardManager::PlayerScore() const {
    return Profile().Rebirth;
}

std::string pz_LeaderBoardManager::RivalName() const {
    return Level().GetRandomBotName();
}

}  // namespace Pavrel
