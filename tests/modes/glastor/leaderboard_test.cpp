/*
 * Checks the mode's leaderboard through the rows it gives for display and the values it leaves in
 * the store. Each test first stores what it needs, enters the mode, and only then adds the board
 * to the scene and lets it run. The player's row is expected last in the list whatever its rank,
 * so the tests read it with back().
 */
#include "modes/glastor/progress/leaderboard.h"

#include "engine/platform/store.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

class GlastorBoardTest : public GlastorTest {
protected:
    // The frames run after the build, so that the board has started before a test reads its rows.
    Glas_LeaderBoardManager& StartBoard() {
        Glas_LeaderBoardManager* board = nullptr;
        Build([&] { board = &Scenes::Current().Add("Leaderboard").Add<Glas_LeaderBoardManager>(); });
        RunFrames();
        return *board;
    }

    static std::vector<double> Scores(const Shared::BoardRows& rows) {
        std::vector<double> scores;
        for (const auto& row : rows) scores.push_back(row.score);
        return scores;
    }
};

TEST_F(GlastorBoardTest, RivalsStandJustAheadOfAPlayerWithFewCheckpoints) {
    Enter();
    const auto rows = StartBoard().GetLeaderboardEntriesToDisplay();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(Scores(rows), (std::vector<double>{4, 4, 3, 3, 2, 2, 1, 1, 1, 0}));
    EXPECT_TRUE(rows.back().isPlayer);
    EXPECT_EQ(rows.back().rank, 1000);
    EXPECT_EQ(rows.back().playerName, "你");
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 10);
    EXPECT_EQ(Store::GetInt("PlayerLeaderboardRank"), 1000);
    EXPECT_EQ(Store::GetInt("Leaderboard_0_Rebirths"), 4);
}

TEST_F(GlastorBoardTest, ATopPlayerIsRankedFirstThoughListedLast) {
    Store::SetInt("total_checkpoint", 60);
    Enter();
    const auto rows = StartBoard().GetLeaderboardEntriesToDisplay();
    // The rivals still score 61 to 66 against the player's 60, yet the rank below is 1: it follows
    // from the checkpoint count, not from the order of the ten rows.
    for (int bot = 0; bot < 9; ++bot) {
        EXPECT_GE(rows[bot].score, 61);
        EXPECT_LE(rows[bot].score, 66);
    }
    EXPECT_EQ(rows.back().rank, 1);
}

TEST_F(GlastorBoardTest, ReachingACheckpointMovesThePlayerAndSavesTheBoard) {
    Enter();
    Glas_LeaderBoardManager& board = StartBoard();
    Profile().SaveCheckPoint(ChappterType::C1, 9);
    // The score is the 12 passed here, not the 9 saved above, which raises the profile's total by
    // only one.
    board.UpdatePlayerLeaderboard(12);
    EXPECT_EQ(Store::GetInt("PlayerLeaderboardRank"), 40);
    const auto rows = board.GetLeaderboardEntriesToDisplay();
    EXPECT_EQ(rows.back().score, 12);
    EXPECT_EQ(rows.back().rank, 40);

    // Counts below zero rank like 0, and the rank stays at 1 from 50 checkpoints on.
    const std::pair<double, int> ladder[] = {{0, 1000}, {-3, 1000}, {1, 500}, {4, 200}, {18, 15}, {21, 10},
                                             {22, 9},   {44, 3},    {49, 2},  {50, 1},  {1e9, 1}};
    for (const auto& [checkpoints, rank] : ladder) {
        EXPECT_EQ(Glas_LeaderBoardManager::CalculateRankFromRebirth(checkpoints), rank) << checkpoints;
    }
}

TEST_F(GlastorBoardTest, AnotherModesBoardLendsItsPlayerNameAndABadCountIsBounded) {
    Store::SetInt("LeaderboardInitialized", 1);
    Store::SetInt("LeaderboardCount", std::numeric_limits<int>::max());
    Store::SetText("Leaderboard_3_Name", "<b>Zed</b>");
    Store::SetInt("Leaderboard_3_IsPlayer", 1);
    // Only the name is taken over from this row: the 900 is dropped for the mode's own total of 2.
    Store::SetInt("Leaderboard_3_Rebirths", 900);
    Store::SetInt("total_checkpoint", 2);
    Enter();
    const auto rows = StartBoard().GetLeaderboardEntriesToDisplay();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back().score, 2);
    EXPECT_EQ(rows.back().playerName.find('<'), std::string::npos);
    EXPECT_NE(rows.back().playerName.find("Zed"), std::string::npos);
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 10);
}

}  // namespace
}  // namespace Glastor
