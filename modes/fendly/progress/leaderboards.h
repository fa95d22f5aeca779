#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/leaderboard/chase_board.h"
#include "modes/shared/leaderboard/money_board.h"

namespace Fendly {

class fyLeaderBoardMonneyManager : public Shared::MoneyBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
};

/// Its rivals cannot be caught: when the player reaches one, all nine are made anew farther ahead.
class fyLeaderBoardSpeedManager : public Shared::SpeedBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    void OnPlayerScored(double speed) override;
};

}  // namespace Fendly
