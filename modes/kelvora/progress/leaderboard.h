/*
 * Declares a board scored by the profile's climb count, refreshed on rebirth, with random bot
 * names as rivals.
 */
#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/leaderboard/count_board.h"

namespace Kelvora {

/// Ranks completed climbs.
class kvLeaderBoardManager : public Shared::CountBoard {
private:
    void OnWake() override;
    double PlayerScore() const override;
    std::string RivalName() const override;
};

}  // namespace Kelvora
