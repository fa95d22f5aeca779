#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/panels/flags.h"
#include "modes/shared/leaderboard/leaderboard.h"

namespace Lunvik {

class LeaderBoardPanel;

/// The cup board: the player among thirty rivals, twenty above and ten below, drawn afresh around the player's cups
/// at every visit and every gain. At 2500 cups the player holds first place.
class LeaderBoardManager : public Shared::Leaderboard {
public:
    static constexpr int TOTAL_BOTS = 30, BOTS_ABOVE_PLAYER = 20, BOTS_BELOW_PLAYER = 10;
    static constexpr int Rank1Cups = 2500;
    static constexpr double RANK1_REVERT_HOURS = 8;  // a first place held this long ends while the player is away

    LeaderBoardManager();

    Ref<LeaderBoardPanel> panel;
    bool isPlayerRank1 = false;
    int previousRank = 1000, newRank = 1000;

    /// The ladder of ranks by cups; 1000 for none.
    static int CalculateRankFromCup(int cups);

    /// What a rival of that rank gains over that many hours away, counted up to eight.
    static int CalculateBotCupIncrease(int rank, double hours);

    /// The profile's cups into the player's row, and the rivals drawn again around it.
    void AddPlayerCups();

    /// Best first, every row ranked around the player's.
    void SortLeaderboard() override;
    void SaveLeaderboard() override;

    int PlayerRank();

    /// The flag of the device's country; the white one when there is none for it.
    Sprite GetCountryFlag() const;

    /// Any flag, for a rival's row: a new one at each showing.
    Sprite GetRandomBotFlag();

    /// The name under "PlayerName" into the player's row, saved; an open list shows it at once.
    void UpdatePlayerName();

    /// The device's country, under "PlayerCountry", the first time a board is made.
    static void InitializePlayerCountry();

    const FlagDataCollection flags = FlagDataCollection::Painted();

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
    RandomStream looks{7};  // only for show
};

/// One row of the board's window: a medal for the first three ranks, the rank for the others, a flag for a rival.
struct LeaderBoardItem {
    Ref<Object> root;
    Ref<Text> rankText, nameText, cupPointText;
    Ref<Image> background, nationImage;
    Ref<Object> Rank1Image, Rank2Image, Rank3Image, playerIndicator;
    Shared::LeaderboardEntry entry;

    void SetInfo(const Shared::LeaderboardEntry& row, const Sprite& flag);
};

/// The board's window, opened from the HUD: every row, with the player's in the middle.
class LeaderBoardPanel : public BaseUI {
public:
    Ref<LeaderBoardManager> leaderboardManager;
    Ref<ScrollView> scrollRect;
    std::vector<LeaderBoardItem> items;
    LeaderBoardItem externalPlayerItem;  // floats over the list while the player's row rises
    float rowHeight = 76, spacing = 8, topMargin = 6;
    float rankUpAnimationDuration = 1.5f;
    bool isAnimatingRankChange = false;

    void ShowLeaderBoard();
    void Close();

    /// Gives the player another name, one of the names that rivals go by.
    void Rename();
    void UpdateItemsInfo();
    void ScrollToPlayer();
    void UpdatePlayerCupPoints(int cups);

    /// The player's row pops out and the list glides to its new place; one rise at a time.
    void AnimatePlayerRankChange(int oldRank, int newRank);

    /// The offset that puts that row in the middle of the view, as far as the list allows.
    float CalculateScrollPosition(int index) const;

private:
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    Task AnimateRankChange(int newRank);
    Task ScrollToPlayerLater();
};

}  // namespace Lunvik
