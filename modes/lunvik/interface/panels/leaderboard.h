#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"
#include "modes/shared/leaderboard/leaderboard.h"

namespace Lunvik {

class LeaderBoardPanel;

/// The cup board: the player among thirty rivals, twenty above and ten below, drawn afresh around the player's cups
/// at every visit and every gain. At 2500 cups the player holds first place.
class LeaderBoardManager : public Shared::Leaderboard {
public:
    static constexpr int TOTAL_BOTS = 30, BOTS_ABOVE_PLAYER = 20, BOTS_BELOW_PLAYER = 10;
    static constexpr int Rank1Cups = 2500;

    LeaderBoardManager();

    Ref<LeaderBoardPanel> panel;
    bool isPlayerRank1 = false;
    int previousRank = 1000, newRank = 1000;

    /// The ladder of ranks by cups; 1000 for none.
    static int CalculateRankFromCup(int cups);

    /// The profile's cups into the player's row, and the rivals drawn again around it.
    void AddPlayerCups();

    /// Best first, every row ranked around the player's.
    void SortLeaderboard() override;
    void SaveLeaderboard() override;

    int PlayerRank();

private:
    double PlayerScore() const override;
    int RankOf(double score) const override { return CalculateRankFromCup(static_cast<int>(score)); }
    double StartingScore(int, double) const override { return 0; }
    double Gain(double) const override { return 0; }  // the rivals move only with the player
    void SetUp(int stepsAway) override;
    Shared::BoardRows RowsToShow() override { return entries; }
    void OnPlayerScored(double) override { Rebuild(); }
    void OnWake() override;

    void Rebuild();
    void GenerateBotsAroundPlayerRankImproved();
    void UpdateLeaderboardForRank1();
    Shared::LeaderboardEntry& Player();
};

/// One row of the board's window.
struct LeaderBoardItem {
    Ref<Object> root;
    Ref<Text> rankText, nameText, cupPointText;
    Ref<Image> background;
};

/// The board's window, opened from the HUD: every row, with the player's in the middle.
class LeaderBoardPanel : public BaseUI {
public:
    Ref<LeaderBoardManager> leaderboardManager;
    Ref<ScrollView> scrollRect;
    std::vector<LeaderBoardItem> items;

    void ShowLeaderBoard();
    void Close();
    void UpdateItemsInfo();
    void ScrollToPlayer();
};

}  // namespace Lunvik
