/*
 * Leaderboards are checked by visiting them: a board is created with a given player score, asked
 * for its rows and destroyed, and what it keeps between visits lies in the store. Later visits in
 * a test therefore meet the rivals of earlier ones. Other tests write damaged or incomplete values
 * straight into the store and look at what loads. One test builds a whole board in a scene and
 * compares the rows with the texts on display.
 */
#include "engine/platform/clock.h"
#include "engine/platform/store.h"
#include "engine/ui/text.h"
#include "modes/shared/leaderboard/board_display.h"
#include "modes/shared/leaderboard/chase_board.h"
#include "modes/shared/leaderboard/money_board.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

// Gives a kind of board a fixed player score and rival name. The kind supplies the rest, so its
// own rules for rivals and ranks are what is tested.
template <class Kind>
class BoardOf : public Kind {
public:
    explicit BoardOf(double score) : score(score) {}

private:
    double PlayerScore() const override { return score; }
    std::string RivalName() const override { return "Rival"; }

    double score;
};

class LeaderboardTest : public EngineTest {
protected:
    /// One visit to a mode with such a board.
    template <class Kind>
    static BoardRows Visit(double score) {
        // The board is destroyed at once, so nothing but the store carries over to the next visit.
        Object& host = AnyTemplate("Board", [](Object&) {}).Instantiate();
        BoardRows rows = host.Add<BoardOf<Kind>>(score).GetLeaderboardEntriesToDisplay();
        host.DestroyNow();
        return rows;
    }

    static std::vector<int> Ranks(const BoardRows& rows) {
        std::vector<int> ranks;
        for (const auto& row : rows) ranks.push_back(row.rank);
        return ranks;
    }
};

TEST_F(LeaderboardTest, SpeedRivalsStartJustAheadOfThePlayer) {
    const BoardRows rows = Visit<SpeedBoard>(100);
    EXPECT_EQ(Ranks(rows), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 150}));
    // The nine rivals start in steps of 17.5 above the player's 100: the nearest at 117.5, the
    // farthest at 100 + 9 * 17.5 = 257.5.
    EXPECT_EQ(rows[0].score, 257.5);
    EXPECT_EQ(rows[8].score, 117.5);
    EXPECT_TRUE(rows[9].isPlayer);

    // A score of 400 has passed all the rivals of the first visit. They are moved ahead again,
    // from 1% (404) to 10% (440) above the player, whose row comes last but carries rank 1.
    const BoardRows atTheTop = Visit<SpeedBoard>(400);
    EXPECT_LE(atTheTop[0].score, 440.001);
    EXPECT_GE(atTheTop[8].score, 403.999);
    EXPECT_EQ(atTheTop[9].rank, 1);
}

TEST_F(LeaderboardTest, ThePlayerClimbsIntoTheMoneyLadder) {
    EXPECT_EQ(Ranks(Visit<MoneyBoard>(0)), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}));
    EXPECT_EQ(Visit<MoneyBoard>(8e10)[9].rank, 9);  // a tie leaves the player behind, ranked by the table

    const BoardRows rows = Visit<MoneyBoard>(5e12);
    EXPECT_EQ(Ranks(rows), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(rows[3].isPlayer);
}

TEST_F(LeaderboardTest, MoneyRivalsGainForEachHalfHourAwayUpToFifty) {
    double before = Visit<MoneyBoard>(0)[0].score;
    // Whole half hours count: 29 minutes give none, 95 give three, and a million minutes would
    // give 33333 but stop at 50. A clock set back gives none.
    for (const auto& [minutes, steps] : {std::pair{29, 0}, {-600, 0}, {95, 3}, {1'000'000, 50}}) {
        Clock::PutForward(std::chrono::minutes(minutes));
        const double after = Visit<MoneyBoard>(0)[0].score;
        // A step multiplies a score by 1.01 to 1.05, so three steps land between about 1.030 and
        // 1.158 times the score before. The result becomes the base of the next case.
        EXPECT_GE(after / before, std::pow(1.01, steps)) << minutes;
        EXPECT_LE(after / before, std::pow(1.05, steps)) << minutes;
        before = after;
    }
}

TEST_F(LeaderboardTest, ADamagedSaveStillGivesABoard) {
    Store::SetInt("LeaderboardMoneyInitialized", 1);
    // A negative count is treated as no saved board, and the top rival has its starting score.
    Store::SetInt("LeaderboardMoneyCount", -3);
    EXPECT_EQ(Visit<MoneyBoard>(0)[0].score, 3e13);

    // A huge count must not lead to as many rows: ten come back. The unreadable text score gives
    // way to the float stored beside it, and the markup is stripped from the name.
    Store::SetInt("LeaderboardMoneyCount", std::numeric_limits<int>::max());
    Store::SetText("LB_Money_0_ValStr", "lots");
    Store::SetFloat("LB_Money_0_Val", 1e15f);
    Store::SetText("LB_Money_0_Name", "<color=red>Eve");
    const BoardRows rows = Visit<MoneyBoard>(0);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].playerName, "Eve");
    // The expected value is a float as well, because 1e15 is rounded when stored as one.
    EXPECT_EQ(rows[0].score, 1e15f);
    EXPECT_TRUE(rows[9].isPlayer);
}

/// Thirty rivals a cup or more ahead of a player with 120 cups.
class CupBoard : public ChaseBoard {
public:
    CupBoard() : ChaseBoard(BoardStore::General("Cups", BoardStore::ScoreForm::Int), 30) {}

private:
    double PlayerScore() const override { return 120; }
    int RankOf(double /*score*/) const override { return 362; }
    std::string RivalName() const override { return "Rival"; }
    // The lead runs up to 30, so the top rival starts at 120 + 30 = 150.
    double StartingScore(int lead, double playerScore) const override { return playerScore + lead; }
    double Gain(double /*score*/) const override { return 1; }
};

TEST_F(LeaderboardTest, ABoardRanksAsManyRivalsAsItIsMadeWithAndShowsThemAll) {
    Object& host =
        AnyTemplate("Plaza", [](Object& root) { AddLeaderboard<CupBoard>(root, {}, MoneyBoardLook); }).Instantiate();
    RunFrames();
    const auto board = host.FindInChildren<CupBoard>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->RowCount(), 31);
    const BoardRows rows = board->GetLeaderboardEntriesToDisplay();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0].score, 150);
    EXPECT_EQ(rows[29].rank, 30);
    EXPECT_TRUE(rows[30].isPlayer);

    const auto display = host.FindInChildren<BoardDisplay>();
    ASSERT_EQ(display->LeaderBoardItems.size(), 31u);
    // The player's shown rank comes from RankOf, not from the row's place, which would be 31.
    EXPECT_EQ(display->LeaderBoardItems[30].rankTxt->text(), "#362");
    EXPECT_EQ(Store::GetInt("LeaderboardCount", 0), 31);
}

TEST_F(LeaderboardTest, TheBoardOfCupsKeepsEachRowsLanguageCode) {
    const BoardStore cups = BoardStore::Cups();
    cups.Save({{"Ann", 5, 1, false, 7}, {"Me", 3, 2, true, 0}});
    // Only the first row's code is removed; the player's is kept under a key of its own, as the
    // checks after the second save show.
    Store::Delete("Leaderboard_0_Country");
    BoardRows rows = cups.Load();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].country, 10) << "a row stored without one reads as English";
    EXPECT_EQ(rows[1].country, 0);

    rows[1].country = 4;
    cups.Save(rows);
    EXPECT_EQ(Store::GetInt("Leaderboard_0_Country"), 10);
    EXPECT_EQ(Store::GetInt("PlayerCountry"), 4);

    // The store is emptied first, or codes left by the cups would still be found below.
    Store::DeleteAll();
    BoardStore::General("Rebirths", BoardStore::ScoreForm::Int).Save(rows);
    EXPECT_FALSE(Store::Has("Leaderboard_0_Country")) << "other boards leave the codes alone";
    EXPECT_FALSE(Store::Has("PlayerCountry"));
}

TEST_F(LeaderboardTest, ARowStoredWithoutItsRankCountsUpOrFromTheBottomByItsBoard) {
    const BoardRows rows{{"Ann", 9, 1, false}, {"Bob", 8, 2, false}, {"Me", 7, 3, true}};
    const BoardStore cups = BoardStore::Cups(), rebirths = BoardStore::General("Rebirths", BoardStore::ScoreForm::Int);
    // For the second row without its rank, the general board counts from the top and gives 2,
    // while the cups give 999. The third row still has its stored rank and must keep it in both.
    for (const auto& [store, second] : {std::pair{cups, 999}, std::pair{rebirths, 2}}) {
        store.Save(rows);
        Store::Delete("Leaderboard_1_Rank");
        const BoardRows loaded = store.Load();
        ASSERT_EQ(loaded.size(), 3u);
        EXPECT_EQ(loaded[1].rank, second);
        EXPECT_EQ(loaded[2].rank, 3) << "a stored rank stands";
    }
}

}  // namespace
}  // namespace Shared
