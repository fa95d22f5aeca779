/*
 * Checks the ten-row leaderboard that Pz_LeaderBoardManager builds around the player and keeps in
 * the Store. A test first puts a level or board values into the Store, then adds a manager to an
 * object, runs frames and reads the rows. The number of courses passed comes from the saved level,
 * so both the player's score and the runners' range follow it.
 */
#include "modes/quarrow/progress/leaderboard.h"

#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/quarrow/profile/player_profile.h"
#include "modes/quarrow/profile/pref_keys.h"
#include "tests/support/engine_test.h"

namespace Quarrow {
namespace {

class QuarrowBoard : public EngineTest {
protected:
    // Boards persist between managers, so each test has to begin with an empty Store.
    QuarrowBoard() { Store::DeleteAll(); }

    // The frames run before the board is returned, so its start-up is over when a test asks for
    // rows. Each call makes a new manager that meets whatever the Store holds by then.
    Pz_LeaderBoardManager& Board() {
        auto& board = NewObject("Board").Add<Pz_LeaderBoardManager>();
        RunFrames();
        return board;
    }

    /// The runners' scores lie in min..max, the player is the last row at #10 with the courses passed.
    static void ExpectBoard(const Shared::BoardRows& rows, double passed, double min, double max) {
        ASSERT_EQ(rows.size(), 10u);
        for (int place = 0; place < 9; ++place) {
            EXPECT_FALSE(rows[place].isPlayer);
            EXPECT_GE(rows[place].score, min);
            EXPECT_LE(rows[place].score, max);
            EXPECT_EQ(rows[place].rank, place + 1);
            EXPECT_FALSE(rows[place].playerName.empty());
        }
        EXPECT_TRUE(rows[9].isPlayer);
        EXPECT_EQ(rows[9].score, passed);
        EXPECT_EQ(rows[9].rank, 10);
    }
};

TEST_F(QuarrowBoard, TheRunnersStartJustAheadOfTheCoursesPassed) {
    ExpectBoard(Board().GetLeaderboardEntriesToDisplay(), 0, 1, 9);
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 10);
    EXPECT_EQ(Store::GetInt("PlayerLeaderboardRank"), 10);

    Store::DeleteAll();
    // Level 6 means five courses are passed, so the player scores 5 and the lowest runner may
    // score 6.
    SaveCurrentLevel(6);
    auto& board = Board();
    ExpectBoard(board.GetLeaderboardEntriesToDisplay(), 5, 6, 54);

    // A course passed: the next look makes them again ahead of the player, and keeps them.
    SaveCurrentLevel(9);
    ExpectBoard(board.GetLeaderboardEntriesToDisplay(), 8, 9, 57);
    // Stored rows count from 0, so index 9 is the row shown as rank 10.
    EXPECT_EQ(Store::GetInt("Leaderboard_9_MapsPassed"), 8);
    EXPECT_EQ(Store::GetInt("Leaderboard_9_IsPlayer"), 1);
}

TEST_F(QuarrowBoard, AHostileStoredBoardStartsAtOnceWithTenRows) {
    // The stored board claims to be ready, but its count is huge, its player sits in row 3 and its
    // score is negative. The level of -7 counts as no course passed, hence the same 1..9 range as
    // with an empty Store.
    Store::SetInt("LeaderboardInitialized", 1);
    Store::SetInt("LeaderboardCount", std::numeric_limits<int>::max());
    Store::SetText("LastSessionTime", "0001-01-01 00:00:00");
    Store::SetText("Leaderboard_3_Name", "<color=red>Me</color>");
    Store::SetInt("Leaderboard_3_IsPlayer", 1);
    Store::SetInt("Leaderboard_3_MapsPassed", -40);
    Store::SetInt(PlayerPrefKey::GAME_LEVEL, -7);

    const auto rows = Board().GetLeaderboardEntriesToDisplay();
    ExpectBoard(rows, 0, 1, 9);
    // The shown name must hold no opening angle bracket, so a stored tag cannot style the text.
    EXPECT_EQ(rows[9].playerName.find('<'), std::string::npos);
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 10);
}

}  // namespace
}  // namespace Quarrow
