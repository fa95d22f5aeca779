#pragma once

#include "engine/math/random.h"
#include "modes/shared/leaderboard/leaderboard.h"

namespace Shared {

/// What a board of cups tells the window that lists it, after each count of the cups.
class CupBoardWindow {
public:
    virtual void AnimatePlayerRankChange(int oldRank, int newRank) = 0;
    virtual void UpdatePlayerCupPoints(int cups) = 0;
    virtual void UpdateItemsInfo() = 0;
    /// The list has been opened; it stays so while the window is hidden.
    virtual bool IsListOpen() const = 0;

protected:
    ~CupBoardWindow() = default;
};

/// The board of cups of the two house modes: the player among thirty made-up rivals, twenty above and ten below,
/// drawn afresh around the player's cups at every visit and every count. A ladder turns cups into the player's place;
/// from 2500 cups the player leads a board of his own, for eight hours at most while away. The rivals grow only while
/// the player is away, and those rows are drawn afresh as the board starts, so only the keys carry over.
class CupLeaderboard : public Leaderboard {
public:
    static constexpr double RANK1_REVERT_HOURS = 8.0;
    static constexpr int BOTS_ABOVE_PLAYER = 20;
    static constexpr int BOTS_BELOW_PLAYER = 10;
    static constexpr int TOTAL_BOTS = 30;
    static constexpr int PLAYER_POSITION = 21;  // the player's row when ranked below the twentieth
    static constexpr int Rank1Cups = 2500;
    static constexpr int NoPlace = 1000;  // the place of a player without cups

    int previousRank = 0, newRank = 0;  // the player's, before and after the last count; none before the first

    const BoardRows& Rows() const { return entries; }
    bool IsPlayerRank1() const { return isPlayerRank1; }

    /// The ladder; 1000 below 5 cups.
    static int CalculatePlayerRankFromCups(int cups);
    static int CalculateRankFromCup(int cups) { return CalculatePlayerRankFromCups(cups); }

    /// What a rival of that rank gains over that many hours away, counted up to eight.
    static int CalculateBotCupIncrease(int rank, double hoursOffline);

    /// The player's cups as they are now: the place, a board drawn afresh around it, saved, and the window told.
    void AddPlayerCups();
    /// Only the player's row and place, when the cups changed.
    void UpdatePlayerRankIfNeeded();
    int PlayerRank();

    void UpdateBotsAfterOffline(double hoursOffline);
    /// Thirty rivals drawn afresh around the player's cups and place.
    void EnsurePlayerAtFixedPosition();
    /// The player first, and thirty rivals up to 500 cups behind.
    void UpdateLeaderboardForRank1();
    /// Best first; the player at the ladder's place, the rows around it counted from there.
    void SortLeaderboard() override;
    void LoadLeaderboard() override;
    void SaveLeaderboard() override;

    /// The name under "PlayerName" into the player's row, saved; an open list shows it at once. Nothing in the
    /// modes calls it: it is there for a rename control.
    void UpdatePlayerName();
    /// The device's country under "PlayerCountry", the first time a board is made.
    static void InitializePlayerCountry();

    /// Ten minutes or more away: the stored rivals grow by their places, or a first place held eight hours ends.
    void CheckOfflineTime();

protected:
    CupLeaderboard();

    LeaderboardEntry& Player();

    /// The mode's window; none while it has not been made.
    virtual CupBoardWindow* ListWindow() const = 0;
    /// The draws of the made-up rows: a stream of their own, so that how often the board is drawn changes nothing in
    /// play, begun from the clock as the board is made, so that every launch draws other rivals.
    virtual RandomStream& Draws() const { return draws; }
    /// A new rival's name, drawn after its cups.
    virtual std::string BotName() const { return NewRivalName(); }

    void OnWake() override { CheckOfflineTime(); }

private:
    int PlayerCups() const { return static_cast<int>(PlayerScore()); }
    int RankOf(double score) const override { return CalculatePlayerRankFromCups(static_cast<int>(score)); }
    double StartingScore(int, double playerScore) const override { return playerScore; }
    double Gain(double) const override { return 0; }
    void SetUp(int stepsAway) override;
    BoardRows RowsToShow() override;
    void OnPlayerScored(double) override { Rebuild(); }
    void OnEnable() override {}  // no growth by the half hour
    void Rebuild();
    LeaderboardEntry NewBot(int cups) const;

    mutable RandomStream draws;
    bool isPlayerRank1 = false;
};

}  // namespace Shared
