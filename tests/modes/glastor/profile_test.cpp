/*
 * Checks how the player's progress is loaded from the store, changed and written back, and that
 * the mode's manager holds its tables and saves the profile. A profile reads its five keys when it
 * is built, so the tests store values first and build a second profile to see what was really
 * kept. Saving a checkpoint writes at once, while a win or a reset stays in memory until the next
 * save. Stored values that cannot be used turn into zeros.
 */
#include "engine/platform/application.h"
#include "engine/platform/store.h"
#include "modes/glastor/profile/player_profile.h"
#include "modes/glastor/profile/pref_keys.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

using enum ChappterType;

// One entry for each chapter. The round brackets matter: braces would make a vector of two
// numbers, 6 and 0.
const std::vector<int> SixZeros(6, 0);

using GlastorProfile = EngineTest;

TEST_F(GlastorProfile, AFirstStartHasSixZerosAndARoundTripKeepsEverything) {
    PlayerProfiler fresh;
    EXPECT_EQ(fresh.CheckPoints, SixZeros);
    EXPECT_EQ(fresh.ChapterState, SixZeros);
    EXPECT_EQ(fresh.Gold + fresh.Cup + fresh.TotalCheckPoint, 0);

    Store::SetInt("gold", 40);
    Store::SetInt("cup", 7);
    PlayerProfiler profile;
    // The chapter gives the index, so C5 fills the fifth entry. The two saves make a total of 2,
    // one for each advance, not 4 for the checkpoints reached.
    profile.SaveCheckPoint(C5, 3);
    profile.SaveCheckPoint(C2, 1);
    profile.SetChapterWon(C1);
    EXPECT_EQ(Store::GetText("checkpoints"), "[0,1,0,0,3,0]");
    EXPECT_EQ(Store::GetText("chapter_state"), "[0,0,0,0,0,0]");  // a win is saved by whoever wins it
    profile.Save();

    const PlayerProfiler loaded;
    EXPECT_EQ(loaded.CheckPoints, (std::vector{0, 1, 0, 0, 3, 0}));
    EXPECT_EQ(loaded.ChapterState, (std::vector{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(loaded.TotalCheckPoint, 2);
    EXPECT_EQ(loaded.Gold, 40);
    EXPECT_EQ(loaded.Cup, 7);
    EXPECT_EQ(Store::GetText("chapter_state"), "[1,0,0,0,0,0]");
}

TEST_F(GlastorProfile, AnAdvanceCountsOnceHoweverFarAndNothingGoesBack) {
    PlayerProfiler profile;
    profile.SaveCheckPoint(C5, 3);
    EXPECT_EQ(profile.TotalCheckPoint, 1);
    EXPECT_EQ(profile.GetCheckPoint(C5), 3);

    // With the key gone, finding it again below proves that a save which changes nothing still
    // writes. The default of -1 tells a missing key from a stored 0.
    Store::Delete("total_checkpoint");
    profile.SaveCheckPoint(C5, 3);  // not ahead: nothing changes, yet everything is written
    profile.SaveCheckPoint(C5, -2);
    EXPECT_EQ(profile.GetCheckPoint(C5), 3);
    EXPECT_EQ(Store::GetInt("total_checkpoint", -1), 1);

    // A reset clears the chapter's checkpoint but leaves the total, which still reads 1 after the
    // save.
    profile.ResetCheckPoints(C5);
    EXPECT_EQ(Store::GetText("checkpoints"), "[0,0,0,0,3,0]");  // a reset waits for the next save
    profile.Save();
    EXPECT_EQ(Store::GetText("checkpoints"), "[0,0,0,0,0,0]");
    EXPECT_EQ(Store::GetInt("total_checkpoint"), 1);
}

TEST_F(GlastorProfile, AnyStoredValueGivesSixPlayableEntries) {
    struct Case {
        const char* checkpoints;
        const char* chapterState;
        std::vector<int> wantCheckpoints, wantState;
    };
    // One entry that is no whole number in range spoils the entire list: [2,"x",1] gives six
    // zeros, not 2, 0, 1. A readable list is fitted to six entries instead: a short one is filled
    // up with zeros and a long one cut. Negative entries become 0, and a chapter state above 1
    // becomes 1, so 7 reads as won.
    const Case cases[] = {
        {"", "", SixZeros, SixZeros},
        {"[]", "[ ]", SixZeros, SixZeros},
        {"not json", "[1,0", SixZeros, SixZeros},
        {"{\"C1\":3}", "7", SixZeros, SixZeros},
        {"[2,\"x\",1]", "[1.5]", SixZeros, SixZeros},
        {"[99999999999]", "null", SixZeros, SixZeros},
        {"[NaN,1]", "[Infinity]", SixZeros, SixZeros},
        {"[1e999]", "[true]", SixZeros, SixZeros},
        {"[4,2]", "[1]", {4, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {"[-4,2,3,4,5,6,7,8]", "[7,-1,1,0,1,0,1]", {0, 2, 3, 4, 5, 6}, {1, 0, 1, 0, 1, 0}},
    };
    for (const auto& [checkpoints, chapterState, wantCheckpoints, wantState] : cases) {
        Store::SetText("checkpoints", checkpoints);
        Store::SetText("chapter_state", chapterState);
        PlayerProfiler profile;
        EXPECT_EQ(profile.CheckPoints, wantCheckpoints) << checkpoints;
        EXPECT_EQ(profile.ChapterState, wantState) << chapterState;
        // C6 uses the last of the six entries, so this save relies on the list having its full
        // length even after a bad text.
        profile.SaveCheckPoint(C6, 1);
        EXPECT_EQ(PlayerProfiler().CheckPoints.size(), 6u) << checkpoints;
    }

    // Negative numbers become 0, down to the smallest int, and so does a text where a number
    // belongs.
    Store::SetInt("gold", -50);
    Store::SetText("cup", "many");
    Store::SetInt("total_checkpoint", std::numeric_limits<int>::min());
    Store::SetInt("checkpoints", 3);  // a number where a text belongs
    Store::SetFloat("chapter_state", std::numeric_limits<float>::quiet_NaN());
    const PlayerProfiler profile;
    EXPECT_EQ(profile.Gold, 0);
    EXPECT_EQ(profile.Cup, 0);
    EXPECT_EQ(profile.TotalCheckPoint, 0);
    EXPECT_EQ(profile.CheckPoints, SixZeros);
    EXPECT_EQ(profile.ChapterState, SixZeros);
}

TEST_F(GlastorProfile, ANumberThatIsNoChapterReadsAsTheStartAndChangesNothing) {
    // Outside the six chapters, so using it as an index would run past the end of both lists.
    const auto noChapter = static_cast<ChappterType>(9);
    PlayerProfiler profile;
    EXPECT_EQ(profile.GetCheckPoint(noChapter), 0);
    EXPECT_FALSE(profile.IsChapterWon(noChapter));
    profile.SaveCheckPoint(noChapter, 4);
    profile.SetChapterWon(noChapter);
    profile.ResetCheckPoints(noChapter);
    EXPECT_EQ(profile.TotalCheckPoint, 0);
    // Nothing was stored before, so this text shows that the refused save still wrote the lists.
    EXPECT_EQ(Store::GetText("checkpoints"), "[0,0,0,0,0,0]");
    EXPECT_EQ(profile.ChapterState, SixZeros);
}

TEST_F(GlastorProfile, ItWritesItsOwnFiveKeysAndNoOneElses) {
    Store::SetText("c", "123456789012345");
    Store::SetInt("IsRate5Star", 1);
    Store::SetInt("LeaderboardCount", 10);
    // Differs from the profile's own "gold" only in its capital, and must keep its -3.
    Store::SetInt("Gold", -3);
    Store::SetInt("SavedCheckpoint", 6);
    const Store::Values before = Store::All();

    PlayerProfiler profile;
    profile.SaveCheckPoint(C1, 2);

    Store::Values after = Store::All();
    // Taking out each of the five keys proves that it was written. What is left must equal the
    // store as it was before.
    for (const char* key : {"gold", "cup", "total_checkpoint", "checkpoints", "chapter_state"}) {
        EXPECT_EQ(after.erase(key), 1u) << key;
    }
    EXPECT_EQ(after, before);
}

TEST_F(GlastorProfile, TheChapterClockHasAKeyForEachChapter) {
    EXPECT_EQ(PrefKeys::ChapterClock(C1), "cd_C1");
    EXPECT_EQ(PrefKeys::ChapterClock(C5), "cd_C5");
}

using GlastorManagerTest = GlastorTest;

TEST_F(GlastorManagerTest, TheManagerHoldsTheTablesWithThePicturesAndSoundsTheyName) {
    GameManager& game = Enter();
    EXPECT_TRUE(game.ChapterData.GetChapterUnit(C6));
    EXPECT_EQ(game.spriteCollection.BackGroundCashShop.size(), 2u);
    EXPECT_TRUE(static_cast<bool>(game.spriteCollection.GetBgCashShop()));
    EXPECT_TRUE(static_cast<bool>(game.spriteCollection.GetCoilSprite(CoilType::SpeedCoil)));
    // A value that no slap has gives an empty picture.
    EXPECT_FALSE(static_cast<bool>(game.spriteCollection.GetSlapSprite(static_cast<SlapType>(200))));
    for (const SoundType sound : EnumValues<SoundType>())
        EXPECT_TRUE(static_cast<bool>(game.Glas_AudioProfile.GetClip(sound)));
}

TEST_F(GlastorManagerTest, TheProfileIsSavedAndKeptWhenTheModeStops) {
    Store::SetText("checkpoints", "[0,0,0,0,4,0]");
    Enter();
    Profile().ResetCheckPoints(C5);
    // The reset above is only in memory until the move to the background saves it. Without that
    // save the store would still hold the 4.
    Application::SetInBackground(true);
    EXPECT_EQ(Store::GetText("checkpoints"), "[0,0,0,0,0,0]");
    Application::SetInBackground(false);
}

}  // namespace
}  // namespace Glastor
