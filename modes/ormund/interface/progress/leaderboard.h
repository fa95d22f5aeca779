#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/leaderboard/count_board.h"

namespace Ormund {

/// Ranks the cups that the player has won: a count that only grows, against made-up rivals.
class LeaderBoardManager : public Shared::CountBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
};

}  // namespace Ormund
