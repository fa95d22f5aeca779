/*
 * Scores the player by the profile's total of advances, which a chapter's reset does not lower,
 * and draws rival names from the game's bot names.
 */
#include "modes/glastor/progress/leaderboard.h"

#include "modes/glastor/game_manager.h"

namespace Glastor {

void Glas_LeaderBoardManager::UpdatePlayerLeaderboard(int newCheckpointCount) {
    UpdatePlayerScore(newCheckpointCount);
    SaveLeaderboard();
}

double Glas_LeaderBoardManager::PlayerScore() const {
    return Profile().TotalCheckPoint;
}

std::string Glas_LeaderBoardManager::RivalName() const {
    return Game().RawBotNameGlasData.GetRandomBotName();
}

}  // namespace Glastor
