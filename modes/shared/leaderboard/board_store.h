#pragma once

#include "modes/shared/shared.h"

namespace Shared {

struct LeaderboardEntry {
    std::string playerName;
    double score = 0;
    int rank = 0;
    bool isPlayer = false;
};

using BoardRows = std::vector<LeaderboardEntry>;

/// Where a board's rows are kept. The keys belong to no mode: a board reads what another mode's wrote.
struct BoardStore {
    enum class ScoreForm { Int, Float, Text };

    std::string_view initializedKey, countKey;
    std::string_view rowPrefix;  // a row's keys are this, its index, "_" and a field
    std::string_view scoreField;
    ScoreForm scoreForm;

    /// The rows that the boards of speed, climbs and cups share; only the score has a field of its own.
    static constexpr BoardStore General(std::string_view scoreField, ScoreForm form) {
        return {"LeaderboardInitialized", "LeaderboardCount", "Leaderboard_", scoreField, form};
    }

    /// Nothing when no board was ever saved. At most one row is the player's.
    BoardRows Load() const;

    /// Also flushes.
    void Save(const BoardRows& rows) const;

private:
    std::string RowKey(int index, std::string_view field) const;
    double LoadScore(int index) const;
    void SaveScore(int index, double score) const;
};

}  // namespace Shared
