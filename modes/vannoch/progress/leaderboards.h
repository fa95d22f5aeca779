#pragma once

#include "modes/shared/leaderboard/chase_board.h"
#include "modes/shared/leaderboard/money_board.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Vh_LeaderBoardMonneyManager : public Shared::MoneyBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    std::string RivalName() const override;
};

/// The speed board. Its rivals can be overtaken, until the next visit.
class Vh_LeaderBoardManager : public Shared::SpeedBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    std::string RivalName() const override;
};

}  // namespace Vannoch
