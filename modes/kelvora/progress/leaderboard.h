#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/leaderboard/chase_board.h"

namespace Kelvora {

/// Ranks completed climbs.
class kvLeaderBoardManager : public Shared::ChaseBoard {
public:
    kvLeaderBoardManager();

    static int CalculateRankFromRebirth(double completions);
    void SaveLeaderboard() override;

private:
    void OnWake() override;
    double PlayerScore() const override;
    int RankOf(double score) const override { return CalculateRankFromRebirth(score); }
    std::string RivalName() const override;
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
    void OnRivalsGained() override;
};

}  // namespace Kelvora
