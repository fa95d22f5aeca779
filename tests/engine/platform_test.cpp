/*
 * Checks the saved preferences, the clock, JSON text, the region and the log. The store tests
 * write to a real file in a folder of their own and open it again to learn what reached the disk,
 * because Store::Open forgets values that were not flushed. The other tests set a state or pass in
 * fixed text and compare the answer, and faults are collected with Faults::Take.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "engine/platform/application.h"
#include "engine/platform/build_kind.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/json_text.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "engine/platform/store_file.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class StoreTest : public EngineTest {
protected:
    StoreTest() { std::filesystem::create_directories(folder); }
    ~StoreTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps runs at the same time out of each other's folder. This member has to
    // stay ahead of path, which is built from it.
    const std::string folder = fmt::format("{}zibbits-store-{}", ::testing::TempDir(), getpid());
    const std::string path = folder + "/save.db";
};

// Writes from inside the handlers, so its values reach the file if the flush comes after them and
// are lost if it comes before.
struct Saver : Component {
    void OnPause(bool) override { Store::SetInt("paused", 1); }
    void OnQuit() override { Store::SetInt("quit", 1); }
};

TEST_F(StoreTest, KeepsWhatWasFlushedWithItsKind) {
    // The length is given because the text holds a zero character, where a plain literal would
    // end. It serves as both key and value, so quotes and zeros must survive in each.
    const std::string awkward("'; DROP TABLE preferences;\0 12", 30);
    Store::Open(path);
    Store::SetInt("int", -7);
    Store::SetFloat("float", 2);
    Store::SetFloat("nan", std::nanf(""));
    Store::SetText("digits", "12");
    Store::SetText(awkward, awkward);
    Store::SetInt("deleted", 1);
    ASSERT_TRUE(Store::Flush());
    Store::Delete("deleted");
    ASSERT_TRUE(Store::Flush());
    Store::SetInt("unflushed", 1);

    Store::Open(path);
    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_EQ(Store::GetText(awkward), awkward);
    // A value is read back as the kind it was stored as. Neither the float 2 nor the text "12"
    // turns into an int, and the caller's default comes back.
    EXPECT_EQ(Store::GetInt("float", 5), 5);
    EXPECT_EQ(Store::GetInt("digits", 5), 5);
    EXPECT_FALSE(Store::Has("deleted"));
    EXPECT_FALSE(Store::Has("unflushed"));
}

TEST_F(StoreTest, IsFlushedAfterThePauseAndQuitHandlers) {
    NewObject().Add<Saver>();
    Store::Open(path);
    Application::SetSuspended(true);
    Store::Open(path);
    EXPECT_TRUE(Store::Has("paused"));
    Application::Quit();
    Store::Open(path);
    EXPECT_TRUE(Store::Has("quit"));
}

TEST_F(StoreTest, AWipedSaveIsNotWrittenBackOnQuit) {
    NewObject().Add<Saver>();
    Store::Open(path);
    Store::SetInt("cash", 5);
    Store::Flush();
    Store::DeleteAll();
    // The Saver sets "quit" while quitting, and that must not reach the file. No Flush follows the
    // wipe either, yet the flushed "cash" has to be gone when the file is opened again.
    Store::RefuseWrites();
    Application::Quit();
    Store::Open(path);
    EXPECT_TRUE(Store::All().empty());
}

TEST_F(StoreTest, SetsEachUnreadableFileAside) {
    for (const std::string aside : {".unreadable", ".unreadable2"}) {
        Store::Open(folder + "/other.db");  // lets go of the file
        // In the second round this overwrites the good save of the first. The name ".unreadable"
        // is taken by then, so the file has to go to ".unreadable2", and the suffix in the text
        // tells which round it came from.
        std::ofstream(path) << "not a save" << aside;
        Store::Open(path);
        EXPECT_EQ(ReadFile(path + aside), "not a save" + aside);
        Store::SetInt("fresh", 1);
        EXPECT_TRUE(Store::Flush());
    }
}

TEST_F(StoreTest, RefusesAFileThatIsInUse) {
    {
        // Holds the file until the end of the block, and can still write after the store has been
        // turned away. Opening works once it is destroyed.
        StoreFile first(path);
        EXPECT_THROW(Store::Open(path), FatalFault);
        first.Write({"cash"}, {{"cash", 5}});
    }
    Store::Open(path);
    EXPECT_EQ(Store::GetInt("cash"), 5);
}

TEST_F(StoreTest, AFailedFlushKeepsItsChanges) {
    Store::Open(path);
    Store::SetInt("cash", 5);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 0 makes a write that would extend a file fail, much as a full disk does. The
    // hard limit stays as it was, since without privileges a lowered one could not be raised
    // again.
    const rlimit fullDisk{0, usual.rlim_max};
    // The signal sent for passing the limit ends the process by default. Ignored, it leaves the
    // write to fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool flushed = Store::Flush();
    // Put back before the first check, because the limit holds for the whole process, including
    // test output that goes to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    // Nothing is set again in between, so the change must have been kept from the flush that
    // failed.
    EXPECT_TRUE(Store::Flush());
    Store::Open(path);
    EXPECT_EQ(Store::GetInt("cash"), 5);
}

using ClockTest = EngineTest;

TEST_F(ClockTest, RunsInTheBackgroundAndOnlyTheUnbiasedOneIgnoresAReset) {
    const auto start = Clock::LocalNow();
    Application::SetInBackground(true);
    RunSeconds(2);
    Clock::PutForward(1h);
    // Exact equality works because the clock moves by the time that was run. Both clocks start at
    // the same value, and the hour put forward shows in the local one alone.
    EXPECT_EQ(Clock::LocalNow() - start, 1h + 2s);
    EXPECT_EQ(Clock::UnbiasedNow() - start, 2s);
}

TEST(JsonText, WritesObjectsInTheOrderGivenAndReadsBackOnlyWhatItCanTrust) {
    EXPECT_EQ(JsonObject().Add("target", std::vector{0, 2}).Text(), R"({"target":[0,2]})");
    EXPECT_EQ(JsonObject().Text(), "{}");
    // The second "b" replaces the value but keeps the first one's place. JSON has no infinity, so
    // it is written as null.
    EXPECT_EQ(JsonObject()
                  .Add("b", 1)
                  .Add("a", "say \"hi\"")
                  .Add("c", true)
                  .Add("d", 0.5)
                  .Add("e", std::numeric_limits<double>::infinity())
                  .Add("f", JsonObject().Add("g", std::vector<int>{}))
                  .Add("b", 3)
                  .Text(),
              R"({"b":3,"a":"say \"hi\"","c":true,"d":0.5,"e":null,"f":{"g":[]}})");
    EXPECT_EQ(JsonIntList(std::vector{0, 0, 0, 0, 3, 0}), "[0,0,0,0,3,0]");

    using List = std::optional<std::vector<int>>;
    // An empty list is a valid answer and differs from no answer. 3000000000 is a whole number but
    // too large for an int, so the whole list is refused.
    const std::pair<const char*, List> lists[] = {
        {"[0,0,3]", std::vector{0, 0, 3}},
        {" [ -1 ] ", std::vector{-1}},
        {"[]", std::vector<int>{}},
        {"", std::nullopt},
        {"[0,", std::nullopt},
        {"[1.5]", std::nullopt},
        {"[\"1\"]", std::nullopt},
        {"[3000000000]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [text, list] : lists) EXPECT_EQ(ReadJsonIntList(text), list) << text;
    EXPECT_EQ(ReadJsonIntList(R"({"target":[0,2]})", "target"), (std::vector{0, 2}));
    EXPECT_EQ(ReadJsonIntList(R"({"other":[0,2]})", "target"), std::nullopt);
    EXPECT_EQ(ReadJsonIntList("[0,2]", "target"), std::nullopt);
}

using RegionTest = EngineTest;

TEST_F(RegionTest, IsFixedUntilTheDeviceIsAsked) {
    EXPECT_EQ(Region::Current().TwoLetterISORegionName, "US");
    EXPECT_EQ(Region::Current().EnglishName, "United States");
    // Codes match in either case. One that is unknown or not two letters long gives an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"VN", "Vietnam"},  {"gb", "United Kingdom"},
        {"De", "Germany"},  {"AD", "Andorra"},
        {"ZW", "Zimbabwe"}, {"QQ", ""},
        {"", ""},           {"USA", ""},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(Region::EnglishName(code), name) << code;
    EXPECT_TRUE(Region::Set("jp"));
    EXPECT_EQ(Region::Current().TwoLetterISORegionName, "JP");
    EXPECT_EQ(Region::Current().EnglishName, "Japan");
    // A refused code leaves the region as it was.
    EXPECT_FALSE(Region::Set("xx"));
    EXPECT_EQ(Region::Current().EnglishName, "Japan");
}

using LogTest = EngineTest;

TEST_F(LogTest, TheGameCanSwitchItOffInReleaseBuildsOnly) {
    LogCapture log;
    Log::KeepOn(false);
    Log::SetEnabled(false);
    Log::Error("heard in development");
    EXPECT_EQ(log.Has("heard in development"), IsDevelopmentBuild());

    // SetEnabled(false) is still in force here, so KeepOn has to outweigh it in both kinds of
    // build.
    Log::KeepOn();
    Log::Error("heard under test");
    EXPECT_TRUE(log.Has("heard under test"));
}

TEST_F(LogTest, WhatCannotHappenIsAFaultThatCarriesItsLine) {
    // Guarded catches what the call throws and records it, so the test goes on and can read the
    // text.
    Guarded(typeid(LogTest), [] { Log::CannotHappen("{} is NULL", "_pThirdPersonController"); });
    const auto faults = Faults::Take();
    ASSERT_EQ(faults.size(), 1);
    EXPECT_NE(faults[0].find("_pThirdPersonController is NULL"), std::string::npos);
}

}  // namespace
}  // namespace Engine
