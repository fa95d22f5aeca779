#pragma once

#include "modes/shared/shared.h"

namespace Shared {

struct LeaderboardEntry {
    /// The language code of a row stored without one.
    static constexpr int English = 10;

    std::string playerName;
    double score = 0;
    int rank = 0;
    bool isPlayer = false;
    int country = 0;  // a language code, kept only by the boards of cups
};

using BoardRows = std::vector<LeaderboardEntry>;

/// Where a board's rows are kept. The keys belong to no mode: a board reads what another mode's wrote.
struct BoardStore {
    enum class ScoreForm { Int, Float, Text };

    std::string_view initializedKey, countKey;
    std::string_view rowPrefix;  // a row's keys are this, its index, "_" and a field
    std::string_view scoreField;
    ScoreForm scoreForm;
    bool keepsCountry = false;     // each row's language code under "Country", and the player's under "PlayerCountry"
    bool ranksFromBottom = false;  // a row stored without its rank reads as 1000 less its index, not its index + 1

    /// The rows that the boards of speed, climbs and cups share; only the score has a field of its own.
    static constexpr BoardStore General(std::string_view scoreField, ScoreForm form) {
        return {"LeaderboardInitialized", "LeaderboardCount", "Leaderboard_", scoreField, form};
    }

    /// The board of cups, whose rows two modes share with their language codes.
    static constexpr BoardStore Cups() {
        BoardStore store = General("Cups", ScoreForm::Int);
        store.keepsCountry = true;
        store.ranksFromBottom = true;
        return store;
    }

    /// Nothing when no board was ever saved. At most one row is the player's.
    BoardRows Load() const;

    /// Also flushes.
    void Save(const BoardRows& rows) const;

private:
    std::string RowKey(int index, std::string_view field) const;
    int DefaultRank(int index) const { return ranksFromBottom ? 1000 - index : index + 1; }
    double LoadScore(int index) const;
    void SaveScore(int index, double score) const;
};

}  // namespace Shared
