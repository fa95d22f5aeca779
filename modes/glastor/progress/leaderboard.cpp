#include "modes/glastor/progress/leaderboard.h"

#include "engine/math/random.h"
#include "hub/save/saved.h"
#include "modes/glastor/game_manager.h"

namespace Glastor {
namespace {

using Shared::BoardStore;

constexpr double TopCheckpoints = 50;  // earn the first rank

}  // namespace

Glas_LeaderBoardManager::Glas_LeaderBoardManager()
    : ChaseBoard(BoardStore::General("Rebirths", BoardStore::ScoreForm::Int)) {}

int Glas_LeaderBoardManager::CalculateRankFromRebirth(double checkpoints) {
    static constexpr Shared::RankStep Steps[] = {{TopCheckpoints, 1},
                                                 {45, 2},
                                                 {40, 3},
                                                 {37, 4},
                                                 {34, 5},
                                                 {31, 6},
                                                 {28, 7},
                                                 {25, 8},
                                                 {22, 9},
                                                 {19, 10},
                                                 {17, 15},
                                                 {15, 20},
                                                 {13, 30},
                                                 {11, 40},
                                                 {9, 50},
                                                 {7, 75},
                                                 {5, 100},
                                                 {3, 200},
                                                 {1, 500}};
    return Shared::RankOnLadder(checkpoints, Steps);
}

void Glas_LeaderBoardManager::UpdatePlayerLeaderboard(int newCheckpointCount) {
    UpdatePlayerScore(newCheckpointCount);
    SaveLeaderboard();
}

void Glas_LeaderBoardManager::SaveLeaderboard() {
    if (const auto* player = playerEntry()) Store::SetInt("PlayerLeaderboardRank", player->rank);
    ChaseBoard::SaveLeaderboard();
}

double Glas_LeaderBoardManager::PlayerScore() const {
    return Profile().TotalCheckPoint;
}

std::string Glas_LeaderBoardManager::RivalName() const {
    return Game().RawBotNameGlasData.GetRandomBotName();
}

double Glas_LeaderBoardManager::StartingScore(int lead, double playerScore) const {
    if (playerScore < TopCheckpoints) return playerScore + std::max(lead / 2, 1);
    return std::max(std::floor(playerScore * Random().Range(1.0f, 1.1f)), playerScore + 1);
}

double Glas_LeaderBoardManager::Gain(double /*score*/) const {
    return Random().Range(0, 2);
}

void Glas_LeaderBoardManager::OnRivalsGained() {
    Saved::SetLocalTime("LastBotUpdateTime", Clock::LocalNow());
}

}  // namespace Glastor
