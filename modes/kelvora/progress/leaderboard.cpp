#include "modes/kelvora/progress/leaderboard.h"

#include "engine/math/random.h"
#include "hub/save/saved.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {
namespace {

using Shared::BoardStore;

constexpr double TopCompletions = 50;  // earn the first rank

}  // namespace

kvLeaderBoardManager::kvLeaderBoardManager()
    : ChaseBoard(BoardStore::General("Rebirths", BoardStore::ScoreForm::Int)) {}

int kvLeaderBoardManager::CalculateRankFromRebirth(double completions) {
    static constexpr Shared::RankStep Steps[] = {{TopCompletions, 1},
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
    return RankOnLadder(completions, Steps);
}

void kvLeaderBoardManager::SaveLeaderboard() {
    if (const auto* player = playerEntry()) Store::SetInt("PlayerLeaderboardRank", player->rank);
    ChaseBoard::SaveLeaderboard();
}

void kvLeaderBoardManager::OnWake() {
    Listen(this, [this](const RebirthEvent& event) { UpdatePlayerScore(event.NewRebirthLevel); });
}

double kvLeaderBoardManager::PlayerScore() const {
    return Profile().Completed;
}

std::string kvLeaderBoardManager::RivalName() const {
    return Level().GetRandomBotName();
}

double kvLeaderBoardManager::StartingScore(int lead, double playerScore) const {
    if (playerScore < TopCompletions) return playerScore + std::max(lead / 2, 1);
    return std::max(std::floor(playerScore * Random().Range(1.0f, 1.1f)), playerScore + 1);
}

double kvLeaderBoardManager::Gain(double /*score*/) const {
    return Random().Range(0, 2);
}

void kvLeaderBoardManager::OnRivalsGained() {
    Saved::SetLocalTime("LastBotUpdateTime", Clock::LocalNow());
}

}  // namespace Kelvora
