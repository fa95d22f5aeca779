/*
 * Ranks the player by a ladder of speeds while the rivals are numbered by their place, and lists
 * the player below them whatever the scores say. The base class fills and sorts the rows through
 * the overrides here.
 */
#include "modes/shared/leaderboard/chase_board.h"

#include "engine/math/random.h"

namespace Shared {
namespace {

constexpr double TopSpeed = 350;  // earns the first rank

}  // namespace

void ChaseBoard::SortLeaderboard() {
    Leaderboard::SortLeaderboard();
    for (int place = 1; auto& entry : entries) {
        entry.rank = entry.isPlayer ? RankOf(entry.score) : place;
        ++place;
    }
}

BoardRows ChaseBoard::RowsToShow() {
    BoardRows rows = entries;
    // False sorts before true, so the player goes last and the rivals keep their order. Only the
    // copy changes.
    std::ranges::stable_sort(rows, {}, &LeaderboardEntry::isPlayer);
    return rows;
}

int SpeedBoard::CalculateRankFromSpeed(double speed) {
    static constexpr RankStep Steps[] = {{TopSpeed, 1}, {300, 5},   {250, 10},  {225, 50},  {200, 75},  {175, 100},
                                         {150, 110},    {135, 120}, {120, 130}, {110, 140}, {100, 150}, {90, 200},
                                         {80, 250},     {70, 300},  {60, 350},  {50, 400},  {40, 450},  {30, 500},
                                         {25, 600},     {20, 750},  {15, 850},  {11, 900}};
    return RankOnLadder(speed, Steps);
}

double SpeedBoard::StartingScore(int lead, double playerScore) const {
    // At speed 100 the nine rivals start from 117.5 to 257.5. From TopSpeed on, the lead plays no
    // part and the later sort sets the order.
    constexpr double Spacing = 17.5;
    return playerScore < TopSpeed ? playerScore + lead * Spacing : playerScore * Random().Range(1.01f, 1.1f);
}

double SpeedBoard::Gain(double /*score*/) const {
    return Random().Range(10.0f, 100.0f);
}

}  // namespace Shared
