#pragma once

#include "modes/shared/leaderboard/chase_board.h"

namespace Shared {

/// Ranks a count that only grows, such as climbs or checkpoints reached. Rivals begin a step or a few ahead of the
/// player, up to a tenth ahead from fifty on, and each gains 0 or 1 in a half hour. The player's rank, from a ladder,
/// is also kept under "PlayerLeaderboardRank".
class CountBoard : public ChaseBoard {
public:
    static int CalculateRankFromRebirth(double count);
    void SaveLeaderboard() override;

protected:
    CountBoard();

private:
    int RankOf(double score) const override { return CalculateRankFromRebirth(score); }
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
    void OnRivalsGained() override;
};

}  // namespace Shared
