#pragma once

#include "modes/quarrow/data/config.h"
#include "modes/shared/leaderboard/chase_board.h"

namespace Quarrow {

/// The board of a course: nine runners just ahead of the player, ranked by the courses passed. The player is always
/// tenth, and the runners are made anew whenever the player has passed another course.
class Pz_LeaderBoardManager : public Shared::ChaseBoard {
public:
    Pz_LeaderBoardManager();

    void SaveLeaderboard() override;

    /// When its course becomes the current one: the rows as they stand now.
    void SetInfo();

private:
    double PlayerScore() const override;
    int RankOf(double /*score*/) const override { return RowCount(); }
    std::string RivalName() const override;
    double StartingScore(int lead, double playerScore) const override;
    double Gain(double score) const override;
    void OnRivalsGained() override;
    Shared::BoardRows RowsToShow() override;

    RawNameAiCollectionData names = RawNameAiCollectionData::Load();
};

}  // namespace Quarrow
