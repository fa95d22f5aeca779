#pragma once

#include "modes/shared/leaderboard/leaderboard.h"

namespace Shared {

/// Ranks all the money ever earned. Its rivals are a ladder that lasts from visit to visit, and can be climbed.
class MoneyBoard : public Leaderboard {
public:
    MoneyBoard();
    static int CalculateRankFromMoney(double money);

private:
    int RankOf(double score) const override { return CalculateRankFromMoney(score); }
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
    void SetUp(int stepsAway) override;
    BoardRows RowsToShow() override;
};

}  // namespace Shared
