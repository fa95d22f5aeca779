/*
 * Ranks a whole-number count on a ladder, draws rivals a little ahead of it and lets them grow by
 * whole steps, through hooks that Leaderboard calls. The extra keys are written before the base
 * class saves, so its flush covers them too.
 */
#include "modes/shared/leaderboard/count_board.h"

#include "engine/math/random.h"
#include "hub/save/saved.h"

namespace Shared {
namespace {

constexpr double TopCount = 50;  // earns the first rank

}  // namespace

CountBoard::CountBoard() : ChaseBoard(BoardStore::General("Rebirths", BoardStore::ScoreForm::Int)) {}

int CountBoard::CalculateRankFromRebirth(double count) {
    static constexpr RankStep Steps[] = {{TopCount, 1}, {45, 2}, {40, 3},  {37, 4},  {34, 5},  {31, 6},  {28, 7},
                                         {25, 8},       {22, 9}, {19, 10}, {17, 15}, {15, 20}, {13, 30}, {11, 40},
                                         {9, 50},       {7, 75}, {5, 100}, {3, 200}, {1, 500}};
    return RankOnLadder(count, Steps);
}

void CountBoard::SaveLeaderboard() {
    if (const auto* player = playerEntry()) Store::SetInt("PlayerLeaderboardRank", player->rank);
    ChaseBoard::SaveLeaderboard();
}

double CountBoard::StartingScore(int lead, double playerScore) const {
    // Leads 1 to 9 add 1, 1, 1, 2, 2, 3, 3, 4 and 4, so a count of 10 meets rivals at 11 to 14.
    if (playerScore < TopCount) return playerScore + std::max(lead / 2, 1);
    // The second bound keeps a rival ahead when the draw rounds down to the player's own count.
    return std::max(std::floor(playerScore * Random().Range(1.0f, 1.1f)), playerScore + 1);
}

double CountBoard::Gain(double /*score*/) const {
    return Random().Range(0, 2);
}

void CountBoard::OnRivalsGained() {
    Common::Saved::SetLocalTime("LastBotUpdateTime", Clock::LocalNow());
}

}  // namespace Shared
