#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/leaderboard/count_board.h"

namespace Pavrel {

/// Ranks rebirths against nine made-up rivals who always stay just ahead.
class pz_LeaderBoardManager : public Shared::CountBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    std::string RivalName() const override;
};

}  // namespace Pavrel
