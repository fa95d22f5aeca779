#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/leaderboard/chase_board.h"

namespace Glastor {

/// Ranks checkpoints reached, over all chapters.
class Glas_LeaderBoardManager : public Shared::ChaseBoard {
public:
    Glas_LeaderBoardManager();

    static int CalculateRankFromRebirth(double checkpoints);

    /// A checkpoint was reached: the player's row moves, and the board is saved.
    void UpdatePlayerLeaderboard(int newCheckpointCount);

    void SaveLeaderboard() override;

private:
    double PlayerScore() const override;
    int RankOf(double score) const override { return CalculateRankFromRebirth(score); }
    std::string RivalName() const override;
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
    void OnRivalsGained() override;
};

}  // namespace Glastor
