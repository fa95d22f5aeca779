#pragma once

#include "modes/shared/leaderboard/leaderboard.h"

namespace Shared {

/// A board whose rivals are made anew at every visit, just ahead of the player, so time away means nothing to it.
/// The player is always its last row, with a rank from a table.
class ChaseBoard : public Leaderboard {
public:
    void SortLeaderboard() override;

protected:
    using Leaderboard::Leaderboard;

private:
    void SetUp(int /*stepsAway*/) override { GenerateBotsAroundPlayer(); }
    BoardRows RowsToShow() override;
};

/// Ranks the highest speed ever reached.
class SpeedBoard : public ChaseBoard {
public:
    SpeedBoard() : ChaseBoard(BoardStore::General("TotalSpeed", BoardStore::ScoreForm::Float)) {}
    static int CalculateRankFromSpeed(double speed);

private:
    int RankOf(double score) const override { return CalculateRankFromSpeed(score); }
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
};

}  // namespace Shared
