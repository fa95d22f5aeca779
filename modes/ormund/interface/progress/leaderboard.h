#pragma once

#include "engine/render/texture.h"
#include "modes/shared/leaderboard/leaderboard.h"

namespace Ormund {

namespace LeaderBoard {
class LeaderBoardPanel;
}

/// The board of the most cups: the player among thirty made-up rivals, twenty above and ten below, drawn afresh around
/// the player's cups at every refresh. A ladder turns cups into the player's place; from 2500 cups the player leads a
/// board of his own.
class LeaderBoardManager : public Shared::Leaderboard {
public:
    static constexpr double RANK1_REVERT_HOURS = 8.0;
    static constexpr int BOTS_ABOVE_PLAYER = 20;
    static constexpr int BOTS_BELOW_PLAYER = 10;
    static constexpr int TOTAL_BOTS = 30;
    static constexpr int PLAYER_POSITION = 21;
    static constexpr int Rank1Cups = 2500;

    LeaderBoardManager();

    Engine::Ref<LeaderBoard::LeaderBoardPanel> boardPanel;  // the panel that lists the board
    Engine::Ref<Engine::Object> leaderboardPanel1;          // the panel's list, while it is open

    int previousRank = 0, newRank = 0;

    const Shared::BoardRows& Rows() const { return entries; }
    bool IsPlayerRank1() const { return isPlayerRank1; }

    /// The player's cups as they are now: his place, a board drawn afresh around it, saved, and the panel told.
    void AddPlayerCups();
    /// Only the player's row and place, when his cups changed.
    void UpdatePlayerRankIfNeeded();

    static int CalculatePlayerRankFromCups(int cups);
    static int CalculateRankFromCup(int cups) { return CalculatePlayerRankFromCups(cups); }
    static int CalculateBotCupIncrease(int rank, double hoursOffline);
    void UpdateBotsAfterOffline(double hoursOffline);

    void EnsurePlayerAtFixedPosition();
    void UpdateLeaderboardForRank1();
    void SortLeaderboard() override;
    void SaveLeaderboard() override;

    std::string GetRandomBotName() const;
    Engine::Sprite GetCountryFlag() const;
    Engine::Sprite GetRandomBotFlag() const;
    void UpdatePlayerName();
    static void InitializePlayerCountry();

private:
    int PlayerCups() const;
    Shared::LeaderboardEntry& Player();
    Shared::LeaderboardEntry NewBot(int cups) const;

    void SetUp(int stepsAway) override;
    Shared::BoardRows RowsToShow() override { return entries; }
    double PlayerScore() const override { return PlayerCups(); }
    int RankOf(double score) const override { return CalculatePlayerRankFromCups(static_cast<int>(score)); }
    std::string RivalName() const override { return GetRandomBotName(); }
    double StartingScore(int, double playerScore) const override { return playerScore; }
    double Gain(double) const override { return 0; }  // rivals grow only while the player is away

    bool isPlayerRank1 = false;
};

}  // namespace Ormund
