/*
 * Feeds the player's totals to the money and speed boards whenever UpdateProfileEvent is raised.
 */
#include "modes/fendly/progress/leaderboards.h"

#include "modes/fendly/events.h"
#include "modes/fendly/game_manager.h"

namespace Fendly {

void fyLeaderBoardMonneyManager::OnWake() {
    Listen(this, [this](const UpdateProfileEvent& event) { UpdatePlayerScore(event.TotalCash); });
}

double fyLeaderBoardMonneyManager::PlayerScore() const {
    return Profile().purse.TotalEarned();
}

void fyLeaderBoardSpeedManager::OnWake() {
    Listen(this, [this](const UpdateProfileEvent& event) { UpdatePlayerScore(event.TotalSpeed); });
    // RebirthEvent carries no speed, so the score is read from the profile.
    Listen<RebirthEvent>(this, [this] { UpdatePlayerScore(PlayerScore()); });
}

double fyLeaderBoardSpeedManager::PlayerScore() const {
    return Profile().TotalSpeedEarn;
}

void fyLeaderBoardSpeedManager::OnPlayerScored(double speed) {
    // A tie counts as reached: with a rival at 20, a speed of 19 returns here, while 20 makes new
    // rivals.
    if (std::ranges::all_of(entries, [&](const auto& row) { return row.isPlayer || row.score > speed; })) return;
    GenerateBotsAroundPlayer();
    SaveLeaderboard();
}

}  // namespace Fendly
