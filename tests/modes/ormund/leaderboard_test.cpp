/*
 * Checks the cup leaderboard: the place that cups give, the growth of rivals over time away, the
 * rows around the player and what is left in the store. Tests that need a board set the profile's
 * cups, and sometimes a stored board, before the component is added, because waking works on the
 * store and the start draws the rows. Some checks therefore sit between the two, before a frame
 * has run. The fixture enters the mode first, so the profile can be reached through the manager.
 */
#include "modes/ormund/interface/progress/leaderboard.h"

#include "engine/platform/clock.h"
#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/ormund/interface/game_manager.h"
#include "tests/support/engine_test.h"

namespace Ormund {
namespace {

using Shared::LeaderboardEntry;

class OrmundLeaderboardTest : public EngineTest {
protected:
    void SetUp() override {
        NewObject("OrmundGameManager").Add<GameManager>();
        Manager().EnterMode();
    }

    // Cups are set before the component is added, as the player's place follows from them. The two
    // frames let the board start and draw its rows; without them a caller would look at it too
    // early.
    LeaderBoardManager& Board(int cups) {
        Profile().Cup = cups;
        auto& board = NewObject("Board").Add<LeaderBoardManager>();
        RunFrames(2);
        return board;
    }

    static PlayerProfiles& Profile() { return *Manager().PlayerProfile(); }

    /// The places of the rows above the player, and of those below.
    static std::pair<std::vector<int>, std::vector<int>> Around(const LeaderBoardManager& board) {
        // The flag turns at the player's row, which goes into neither list. Rows 1, 2 (the
        // player), 3 and 4 give {1} and {3, 4}; with no player row, all would land in the first
        // list.
        std::pair<std::vector<int>, std::vector<int>> ranks;
        bool below = false;
        for (const LeaderboardEntry& row : board.Rows()) {
            if (row.isPlayer) {
                below = true;
                continue;
            }
            (below ? ranks.second : ranks.first).push_back(row.rank);
        }
        return ranks;
    }

    // Both ends are included, so Span(1001, 1010) has ten places; a last below first gives an
    // empty list.
    static std::vector<int> Span(int first, int last) {
        std::vector<int> ranks;
        for (int rank = first; rank <= last; ++rank) ranks.push_back(rank);
        return ranks;
    }
};

// The made-up rivals are drawn from the moment the board is made, not from one fixed start: two boards made together
// draw alike, one made an hour later (a later launch) draws other names and cups.
TEST_F(OrmundLeaderboardTest, EveryLaunchDrawsOtherRivals) {
    const auto rivals = [](const LeaderBoardManager& board) {
        std::vector<std::pair<std::string, double>> rows;
        for (const LeaderboardEntry& row : board.Rows())
            if (!row.isPlayer) rows.emplace_back(row.playerName, row.score);
        return rows;
    };
    Profile().Cup = 300;
    // No frame and no clock step lies between the two, so both boards draw from the same moment.
    auto& one = NewObject("One").Add<LeaderBoardManager>();
    auto& other = NewObject("Other").Add<LeaderBoardManager>();
    RunFrames(2);
    EXPECT_EQ(rivals(one), rivals(other));
    Clock::Pass(3600);
    const auto later = rivals(Board(300));
    // With equal sizes, the difference checked next must come from names or cups, not from a
    // missing row.
    ASSERT_EQ(rivals(one).size(), later.size());
    EXPECT_NE(rivals(one), later);
}

TEST_F(OrmundLeaderboardTest, CupsGiveAPlaceOnTheLadder) {
    // The pairs stand on both sides of the steps: up to 4 cups, negatives included, the place is
    // 1000, and the fifth cup jumps to 975. Likewise 999 cups give 25 and 1000 give 20.
    const std::pair<int, int> cases[] = {{-3, 1000}, {0, 1000}, {4, 1000},  {5, 975},  {124, 362},
                                         {125, 350}, {999, 25}, {1000, 20}, {2499, 2}, {2500, 1}};
    for (const auto& [cups, rank] : cases)
        EXPECT_EQ(LeaderBoardManager::CalculatePlayerRankFromCups(cups), rank) << cups;
}

TEST_F(OrmundLeaderboardTest, RivalsGrowWithTheHoursAwayUpToEight) {
    struct Case {
        int rank;
        double hours;
        int growth;
    };
    // First place earns 125 in eight hours, so four hours make 62.5, given as 62. Twenty hours
    // count as eight, and a place as low as 864 gains nothing in four.
    const Case cases[] = {{1, 4, 62}, {2, 4, 56}, {5, 4, 44}, {864, 4, 0}, {1, 20, 125}, {18, 8, 50}, {3, 0, 0}};
    for (const auto& [rank, hours, growth] : cases)
        EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(rank, hours), growth) << rank << " " << hours;
}

TEST_F(OrmundLeaderboardTest, TheBoardStandsAroundThePlayer) {
    struct Case {
        int cups, rank;
        std::vector<int> above, below;
    };
    // Each board has 31 rows. Place 20 has only 19 above it, so 11 stand below instead of 10;
    // without cups, all 30 rivals are above.
    const Case cases[] = {{0, 1000, Span(970, 999), {}},
                          {3, 1000, Span(980, 999), Span(1001, 1010)},
                          {1000, 20, Span(1, 19), Span(21, 31)},
                          {999, 25, Span(5, 24), Span(26, 35)},
                          {2499, 2, {1}, Span(3, 31)}};
    for (const Case& expected : cases) {
        // Otherwise a case would wake with the board that the case before it saved.
        Store::DeleteAll();
        LeaderBoardManager& board = Board(expected.cups);
        ASSERT_EQ(board.Rows().size(), 31u);
        EXPECT_EQ(std::ranges::count_if(board.Rows(), &LeaderboardEntry::isPlayer), 1);
        EXPECT_TRUE(std::ranges::is_sorted(board.Rows(), std::greater{}, &LeaderboardEntry::score));
        const auto [above, below] = Around(board);
        EXPECT_EQ(above, expected.above) << expected.cups;
        EXPECT_EQ(below, expected.below) << expected.cups;
        EXPECT_EQ(Store::GetInt("PlayerLeaderboardRank"), expected.rank);
        EXPECT_EQ(Store::GetInt("LeaderboardCount"), 31);
        board.object().Destroy();
        RunFrames();
    }
}

TEST_F(OrmundLeaderboardTest, FromTwoAndAHalfThousandCupsThePlayerLeadsABoardOfHisOwn) {
    LeaderBoardManager& board = Board(2600);
    EXPECT_FALSE(board.IsPlayerRank1());  // a first board is the usual one
    board.AddPlayerCups();
    ASSERT_TRUE(board.IsPlayerRank1());
    EXPECT_TRUE(Store::Has("Rank1StartTime"));
    EXPECT_EQ(Store::GetInt("IsPlayerRank1"), 1);
    EXPECT_TRUE(board.Rows().front().isPlayer);
    EXPECT_EQ(board.Rows().front().rank, 1);
    for (int i = 1; i < std::ssize(board.Rows()); ++i) {
        const LeaderboardEntry& row = board.Rows()[i];
        EXPECT_EQ(row.rank, i + 1);
        // The rivals of a leader with 2600 cups lie from 500 down to 2 cups below him, so none can
        // tie.
        EXPECT_GE(row.score, 2100);
        EXPECT_LE(row.score, 2598);
    }

    Profile().Cup = 2400;
    board.AddPlayerCups();
    EXPECT_FALSE(board.IsPlayerRank1());
    EXPECT_FALSE(Store::Has("Rank1StartTime"));
    EXPECT_EQ(board.newRank, 2);
}

// The board grows the stored rivals as it wakes, by the hours away to the minute from the tenth on; the rows are
// drawn afresh as it starts.
TEST_F(OrmundLeaderboardTest, StoredRivalsGrowByTheTimeAwayAsTheBoardWakes) {
    struct Case {
        int minutes, grown;  // of a rival ranked first, 125 cups in eight hours
    };
    // Against 125 cups in 480 minutes, 15 minutes make 3.9, rounded to 4, and 120 make 31.25,
    // rounded to 31. Nine minutes are under the threshold, and 1200 are held to 480.
    for (const auto [minutes, grown] : {Case{9, 0}, Case{15, 4}, Case{120, 31}, Case{1200, 125}}) {
        Store::DeleteAll();
        Shared::BoardStore::Cups().Save({{"Ann", 100, 1, false}, {"Me", 40, 2, true}});
        Common::Saved::SetLocalTime("LastSessionTime", Clock::LocalNow() - std::chrono::minutes(minutes));
        Profile().Cup = 40;
        LeaderBoardManager& board = NewObject("Board").Add<LeaderBoardManager>();
        // Read before any frame runs, so this is the stored row as waking left it.
        EXPECT_EQ(Store::GetInt("Leaderboard_0_Cups"), 100 + grown) << minutes;
        EXPECT_EQ(Store::GetText("Leaderboard_0_Name", ""), "Ann");
        board.object().Destroy();
        RunFrames();
    }
}

TEST_F(OrmundLeaderboardTest, AFirstPlaceHeldEightHoursEndsWhileAway) {
    Shared::BoardStore::Cups().Save({{"Me", 2600, 1, true}, {"Ann", 2500, 2, false}});
    Store::SetInt("IsPlayerRank1", 1);
    const auto now = Clock::LocalNow();
    // The hold is nine hours old though the last session ended only one hour ago: the time away
    // alone would not reach eight.
    Common::Saved::SetLocalTime("Rank1StartTime", now - std::chrono::hours(9));
    Common::Saved::SetLocalTime("LastSessionTime", now - std::chrono::hours(1));
    Profile().Cup = 2600;
    NewObject("Board").Add<LeaderBoardManager>();
    EXPECT_EQ(Store::GetInt("IsPlayerRank1"), 0);
    EXPECT_FALSE(Store::Has("Rank1StartTime"));
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 31) << "drawn afresh around the player";
    RunFrames(2);
    EXPECT_TRUE(Store::Has("Rank1StartTime")) << "still first: a new hold from now";
}

TEST_F(OrmundLeaderboardTest, AStoredRowCountIsBounded) {
    Store::SetInt("LeaderboardInitialized", 1);
    // The count claims two billion rows while only a flag of row 0 is stored; loading must not
    // follow it.
    Store::SetInt("LeaderboardCount", 2'000'000'000);
    Store::SetInt("Leaderboard_0_IsPlayer", 1);
    const LeaderBoardManager& board = Board(40);
    EXPECT_EQ(board.Rows().size(), 31u);
    EXPECT_EQ(Store::GetInt("LeaderboardCount"), 31);
}

TEST_F(OrmundLeaderboardTest, RowsHaveFlagsAndThePlayersIsHisRegions) {
    const LeaderBoardManager& board = Board(10);
    EXPECT_TRUE(board.GetRandomBotFlag());
    EXPECT_EQ(board.GetCountryFlag(), Manager().FlagDataCollection.FlagDictionary.at("United States"));
    EXPECT_EQ(Manager().FlagDataCollection.GetCountryFlag("Atlantis"), Manager().FlagDataCollection.whiteFlag);
    // The default of -1 would betray a key that was never written.
    EXPECT_EQ(Store::GetInt("PlayerCountry", -1), 10);  // the name at first, then the player's language code
}

}  // namespace
}  // namespace Ormund
