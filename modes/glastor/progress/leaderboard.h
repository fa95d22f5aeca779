#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/leaderboard/count_board.h"

namespace Glastor {

using Shared::LeaderboardEntry;

/// Ranks checkpoints reached, over all chapters.
class Glas_LeaderBoardManager : public Shared::CountBoard {
public:
    /// A checkpoint was reached: the player's row moves, and the board is saved.
    void UpdatePlayerLeaderboard(int newCheckpointCount);

private:
    double PlayerScore() const override;
    std::string RivalName() const override;
};

}  // namespace Glastor
