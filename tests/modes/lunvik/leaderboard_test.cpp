/*
 * Drives the board's panel in the running mode scene and checks its rows, the rank they give the
 * player and the rise played when cups are gained. A case sets cups, opens the panel, lets game
 * time run and then reads the fields of the panel and its manager. Assigning Cup changes just the
 * number, while SetCup adds to it and tells an opened board at once, so the two are not
 * interchangeable here. The last two cases need no scene: they check the rivals' gains and the
 * flags.
 */
#include "modes/lunvik/interface/panels/leaderboard.h"

#include "engine/platform/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "tests/modes/lunvik/interface_test.h"

namespace Lunvik {
namespace {

TEST_F(LunvikInterfaceTest, TheBoardShowsMedalsFlagsAndThePlayersRow) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 2499;  // second: one rival above
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    const auto& rows = board.items;
    ASSERT_EQ(rows.size(), 31u);
    // Near the top the list begins at rank 1, so the player at rank 2 has index 1. Index 5 is rank
    // 6, far enough down to show its number and no medal.
    EXPECT_TRUE(rows[0].Rank1Image->activeSelf());
    EXPECT_FALSE(rows[0].rankText->object().activeSelf());
    EXPECT_TRUE(rows[1].entry.isPlayer);
    EXPECT_TRUE(rows[1].Rank2Image->activeSelf());
    EXPECT_TRUE(rows[1].playerIndicator->activeSelf());
    EXPECT_FALSE(rows[1].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[0].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[5].rankText->object().activeSelf());
    EXPECT_FALSE(rows[5].Rank1Image->activeSelf() || rows[5].Rank2Image->activeSelf() ||
                 rows[5].Rank3Image->activeSelf());
}

TEST_F(LunvikInterfaceTest, ARiseWhileTheBoardIsOpenLiftsThePlayersRowOnce) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 100;
    board.ShowLeaderBoard();
    RunSeconds(1);
    // SetCup adds, so 100 becomes 1000 cups, which is rank 20. The rise starts inside this call:
    // no frame runs before the next line looks for it.
    profile().SetCup(900);
    EXPECT_TRUE(board.isAnimatingRankChange || board.externalPlayerItem.root->activeSelf());
    board.AnimatePlayerRankChange(398, 20);  // a second rise while one runs is not started
    EXPECT_FALSE(board.scrollRect->enabled()) << "the list holds still under the finger";
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(board.scrollRect->offset(), board.scrollRect->MaxOffset()) << "the pop comes first";
    RunSeconds(0.2f);
    EXPECT_NEAR(board.externalPlayerItem.root->localScale().x, LeaderBoardPanel::RiseScale, 0.05f);
    EXPECT_EQ(board.externalPlayerItem.cupPointText->text(), fmt::format("{}", profile().GetCup()))
        << "with the cups that made the rise";
    // By 0.4 seconds the list can be scrolled again, although the lifted row is still shown
    // enlarged.
    EXPECT_TRUE(board.scrollRect->enabled());
    // The player's row is out of sight at its new place, but holds it: the rows below stay where they were.
    const auto mine = std::ranges::find_if(board.items, [](const auto& row) { return row.entry.isPlayer; });
    // Fatal, because the lines below read through the iterator.
    ASSERT_NE(mine, board.items.end());
    EXPECT_TRUE(mine->root->activeSelf());
    EXPECT_EQ(mine->root->Find<Group>()->alpha(), 0);
    const auto below = mine + 1;
    ASSERT_NE(below, board.items.end());
    // Neighbouring rows lie one row height and one gap apart. Had the hidden row given up its
    // place, the distance would be smaller.
    EXPECT_NEAR(std::abs(Rect::Of(*below->root).frame().min.y - Rect::Of(*mine->root).frame().min.y),
                board.rowHeight + board.spacing, 0.5f);
    RunSeconds(3);
    for (const auto& row : board.items) {
        // A row without a Group has no fade to undo; one whose Group stayed at 0 would remain
        // invisible after the rise.
        if (const auto group = row.root->Find<Group>()) EXPECT_EQ(group->alpha(), 1);
    }
    EXPECT_FALSE(board.isAnimatingRankChange);
    EXPECT_FALSE(board.externalPlayerItem.root->activeSelf());
    int shownPlayers = 0;
    for (const auto& row : board.items) shownPlayers += row.root->activeSelf() && row.entry.isPlayer;
    EXPECT_EQ(shownPlayers, 1);
    EXPECT_EQ(profile().GetRank(), 20);
}

// Rivals below a player with one cup have one cup too, and stay below.
TEST_F(LunvikInterfaceTest, ThePlayerStandsAboveRivalsWithAsManyCups) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 1;
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    const auto& rows = board.leaderboardManager->Rows();
    ASSERT_EQ(rows.size(), 31u);
    // Far down the ranking the list holds twenty rows above the player and ten below: index 20 is
    // rank 1000, so index 30 is rank 1010.
    EXPECT_TRUE(rows[20].isPlayer);
    EXPECT_EQ(rows[20].rank, 1000);
    EXPECT_EQ(rows[21].rank, 1001);
    EXPECT_EQ(rows[30].score, 1);
}

// The list stays open once shown: cups counted at the next showing, and a rise while the window is shut, show.
TEST_F(LunvikInterfaceTest, AnOpenedListFollowsTheCupsAlsoWhileTheWindowIsShut) {
    auto& board = Ui().leaderBoardPanel.Get();
    EXPECT_FALSE(board.IsListOpen());
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    board.Close();
    RunSeconds(1);
    ASSERT_TRUE(board.IsListOpen());

    profile().Cup = 1000;  // without the event that counts them
    board.Show();
    RunSeconds(0.5f);
    EXPECT_EQ(profile().GetRank(), 20) << "counted as the window comes in";
    board.Close();
    RunSeconds(1);

    // 1000 and 1200 make 2200 cups, which is rank 3.
    profile().SetCup(1200);
    EXPECT_TRUE(board.isAnimatingRankChange || board.externalPlayerItem.root->activeSelf());
    RunSeconds(3);
    EXPECT_FALSE(board.externalPlayerItem.root->activeSelf());
    EXPECT_EQ(profile().GetRank(), 3);
}

// The board and its keys come with the panel: cups won before it is first shown change neither the rank nor the
// keys. It offers no new name: "PlayerName" is every board's.
TEST_F(LunvikInterfaceTest, TheBoardIsMadeWithItsPanelAndRenamesNobody) {
    // Get makes the panel on first use, while IfMade only looks. These checks must therefore stay
    // ahead of the first Get in this case.
    EXPECT_FALSE(Ui().leaderboardManager);
    EXPECT_FALSE(Ui().leaderBoardPanel.IfMade());
    EXPECT_FALSE(Store::Has("PlayerLeaderboardRank"));
    const int rank = profile().GetRank();
    profile().SetCup(1000);
    RunFrames();
    EXPECT_EQ(profile().GetRank(), rank);
    EXPECT_FALSE(Store::Has("PlayerLeaderboardRank"));

    auto& board = Ui().leaderBoardPanel.Get();
    EXPECT_TRUE(Ui().leaderboardManager);
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    EXPECT_EQ(profile().GetRank(), 20);
    EXPECT_EQ(Store::GetInt("PlayerLeaderboardRank"), 20);
    EXPECT_FALSE(board.object().FindChild("Rename"));
    EXPECT_FALSE(Store::Has("PlayerName"));
}

TEST(LunvikBoardTest, RivalsGainByRankWhileThePlayerIsAway) {
    struct Case {
        int rank;
        double hours;
        int cups;
    };
    // Twenty hours at rank 1 and eight hours at rank 0 both give 125, so the long absence and the
    // rank below 1 are covered too. No time away gives nothing, even at rank 3.
    for (const Case c : {Case{2, 4, 56}, Case{4, 4, 46}, Case{8, 4, 36}, Case{1, 20, 125}, Case{0, 8, 125},
                         Case{500, 8, 3}, Case{900, 8, 1}, Case{16, 8, 50}, Case{3, 0, 0}}) {
        EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(c.rank, c.hours), c.cups) << c.rank << " " << c.hours;
    }
}

TEST(LunvikFlagsTest, EveryCountryHasItsFlagAndAnUnknownOneTheWhiteFlag) {
    const auto flags = FlagDataCollection::Painted();
    ASSERT_GE(flags.FlagDictionary.size(), 10u);
    EXPECT_EQ(flags.GetCountryFlag("Unknown land"), flags.whiteFlag);
    EXPECT_NE(flags.GetCountryFlag("France"), flags.whiteFlag);
    // Two countries are compared because a single picture used for all of them would still differ
    // from the white flag.
    EXPECT_NE(flags.GetCountryFlag("France"), flags.GetCountryFlag("Italy"));
}

}  // namespace
}  // namespace Lunvik
