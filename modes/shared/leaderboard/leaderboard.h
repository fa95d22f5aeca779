#pragma once

#include "modes/shared/leaderboard/board_store.h"

namespace Shared {

class BoardDisplay;

/// A rank, and the least score that earns it.
struct RankStep {
    double score;
    int rank;
};

/// The rank of the first step that the score reaches; the steps go from the best down. Short of the last it is 999,
/// and with no score at all 1000.
int RankOnLadder(double score, std::span<const RankStep> steps);

/// The player among made-up rivals (nine unless the board says otherwise), who gain a little every half hour. No server
/// stands behind it.
///
/// Every board takes the time away as it starts, and leaves none for the next: start the one that cares first.
class Leaderboard : public Component {
public:
    static constexpr int BOTS_ABOVE_PLAYER = 9;  // unless the board is made with another count
    static constexpr double BOT_UPDATE_INTERVAL_MINUTES = 30;

    /// The rivals and the player.
    int RowCount() const { return rivalCount + 1; }

    Ref<BoardDisplay> leaderboardPanel;  // optional

    /// Once only.
    void InitializeLeaderboard();

    /// At most `RowCount()` rows, top to bottom.
    BoardRows GetLeaderboardEntriesToDisplay();

    /// Moves the player's row at once. The store hears of it with the next save.
    void UpdatePlayerScore(double score);

    virtual void LoadLeaderboard() { entries = store.Load(); }
    virtual void SaveLeaderboard() { store.Save(entries); }

    /// Best first; equal scores keep their order.
    virtual void SortLeaderboard();

    /// Replaces the rivals.
    void GenerateBotsAroundPlayer();

    /// Lets the rivals gain for that many half hours.
    void UpdateBotsRandomly(int steps = 1);

protected:
    /// `rivals` is at least one.
    explicit Leaderboard(const BoardStore& store, int rivals = BOTS_ABOVE_PLAYER)
        : rivalCount(std::max(rivals, 1)), store(store) {}

    /// Null when the stored rows had none.
    LeaderboardEntry* playerEntry();

    virtual double PlayerScore() const = 0;
    virtual int RankOf(double score) const = 0;
    virtual std::string RivalName() const;

    /// The score with which rival number `lead`, from 1 for the weakest to the rival count, begins.
    virtual double StartingScore(int lead, double playerScore) const = 0;

    /// What a rival with that score gains in half an hour.
    virtual double Gain(double score) const = 0;

    virtual void OnRivalsGained() {}
    virtual void OnPlayerScored(double /*score*/) {}

    /// One that is not on the board yet.
    std::string NewRivalName() const;

    BoardRows entries;
    const int rivalCount;

private:
    /// Makes a board of the stored rows, which may be none, after that many half hours away.
    virtual void SetUp(int stepsAway) = 0;

    /// Picks from the sorted rows.
    virtual BoardRows RowsToShow() = 0;

    void OnStart() override;
    void OnEnable() override { RunRoutine(UpdateBotsPeriodically()); }
    static int CheckOfflineTime();
    Task UpdateBotsPeriodically();
    void RefreshPanel();

    const BoardStore store;
    bool isInitialized = false;
};

}  // namespace Shared
