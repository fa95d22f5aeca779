/*
 * Plugs the count of found kinds and a source of rival names into the shared board.
 */
#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/leaderboard/count_board.h"

namespace Dravik {

/// Ranks the kinds found.
class DkLeaderBoardManager : public Shared::CountBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    std::string RivalName() const override;
};

}  // namespace Dravik
