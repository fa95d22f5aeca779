/*
 * Supplies what the base leaderboard needs to rank by money: the rank of an amount, the scores
 * rivals start with, their gains and the rows to show. Rivals are made only when there are no
 * entries, and later set-ups update those that exist. A player among the first rows is ranked by
 * place, and one further down by amount.
 */
#include "modes/shared/leaderboard/money_board.h"

#include "engine/math/random.h"

namespace Shared {

MoneyBoard::MoneyBoard()
    : Leaderboard({"LeaderboardMoneyInitialized", "LeaderboardMoneyCount", "LB_Money_", "ValStr",
                   BoardStore::ScoreForm::Text}) {}

int MoneyBoard::CalculateRankFromMoney(double money) {
    static constexpr RankStep Steps[] = {{2.5e13, 1}, {1e13, 2},   {5e12, 3}, {2.5e12, 4}, {1e12, 5},
                                         {5e11, 6},   {2.5e11, 7}, {1e11, 8}, {5e10, 9},   {2.5e10, 10},
                                         {1e10, 12},  {1e9, 20},   {1e8, 50}, {1e6, 250},  {1e3, 800}};
    return RankOnLadder(money, Steps);
}

double MoneyBoard::StartingScore(int lead, double /*playerScore*/) const {
    static constexpr double Ladder[BOTS_ABOVE_PLAYER] = {8e10, 2e11, 4e11, 8e11, 1.5e12, 4e12, 8e12, 1.5e13, 3e13};
    // `lead` counts from 1, so 1 reads 8e10 and `BOTS_ABOVE_PLAYER` reads 3e13.
    return Ladder[lead - 1];
}

double MoneyBoard::Gain(double score) const {
    constexpr float LeastGain = 1000, MostInstead = 5000;
    const double share = score * Random().Range(0.01f, 0.05f);
    // The floor keeps poor rivals moving: a score of 10,000 yields a share of 500 at most, so
    // 1,000 to 5,000 is drawn instead.
    return share < LeastGain ? Random().Range(LeastGain, MostInstead) : share;
}

void MoneyBoard::SetUp(int stepsAway) {
    if (entries.empty()) {
        GenerateBotsAroundPlayer();
    } else {
        UpdateBotsRandomly(stepsAway);
    }
}

BoardRows MoneyBoard::RowsToShow() {
    auto* player = playerEntry();
    // The pointer difference is the player's index. With 9 rivals, index 8 is shown in place among
    // 10 rows, while index 9 leaves 9 rows and the player is added after them.
    const bool isBehind = player && player - entries.data() >= rivalCount;
    const int places = std::min(static_cast<int>(entries.size()), rivalCount + (isBehind ? 0 : 1));
    for (int i = 0; i < places; ++i) entries[i].rank = i + 1;

    BoardRows rows(entries.begin(), entries.begin() + places);
    if (isBehind) {
        player->rank = RankOf(player->score);
        rows.push_back(*player);
    }
    return rows;
}

}  // namespace Shared
