/*
 * Feeds the shared board the number of zibbit kinds in the player's book, and names its rivals
 * with random bot names from the game controller.
 */
#include "modes/dravik/progress/leaderboard.h"

#include "modes/dravik/events.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"

namespace Dravik {

void DkLeaderBoardManager::OnWake() {
    Listen(this, [this](const RebirthEvent& event) { UpdatePlayerScore(event.NewRebirthLevel); });
}

double DkLeaderBoardManager::PlayerScore() const {
    return Profile().GetUnlockedZibbitCount();
}

std::string DkLeaderBoardManager::RivalName() const {
    return Controller().GetRandomBotName();
}

}  // namespace Dravik
