/*
 * Tests event tracking, remote configuration and review prompts with services that hold back their
 * answers. Each of these fakes keeps the callback it is given, and the test calls it when it
 * chooses, which lets it look at the state before, during and after the wait. Remote configuration
 * in turn waits for the answer of analytics, so its tests use two fakes together.
 */
#include "services/local/local_services.h"
#include "services/remote_config/remote_config_manager.h"
#include "tests/services/services_test.h"

namespace Core {
namespace {

struct SlowAnalytics : LocalAnalytics {
    // Readiness hangs on this answer: until the test calls it, analytics stays unready.
    void CheckDependencies(Callback<bool, std::string> onChecked) override { answer = onChecked; }
    Callback<bool, std::string> answer;
};

using Analytics = ServicesTest;

TEST_F(Analytics, EventsBeforeReadinessAreLostAndLaterOnesKeepTheirTypes) {
    SlowAnalytics service;
    // Sent before the services exist; the next one is sent while they wait for the check. Neither
    // is kept for later.
    TrackingManager::TrackEvent("too_early");
    Launch([&] { Scenes::Find<TrackingManager>()->service = service; });
    TrackingManager::TrackEvent("early");
    service.answer(true, "");
    TrackingManager::TrackEvent("buy", "kind", AdsType::Banner, "count", 3, "share", 0.5f);
    TrackingManager::TrackLevelStart(7);
    TrackingManager::TrackLevelFail(7, 40);
    // Quotes mark texts: the enum and the level number go out as texts, the count, the share and
    // the play time as numbers.
    EXPECT_EQ(Sent(service),
              "buy:kind='Banner':count=3:share=0.5 play_level:level='7' fail_level:level='7':play_time=40");
}

TEST_F(Analytics, WithCollectionOffOnlyScreensReachEachTracker) {
    using enum TrackerType;
    // The same tracker is listed twice on purpose to count deliveries: one screen gives two
    // events.
    Launch([] { Scenes::Find<TrackingManager>()->trackerTypes = {AnalyticsService, OtherService, AnalyticsService}; });
    Sent();
    TrackingManager::SetEnableUserDataCollected(false);
    TrackingManager::TrackEvent("buy");
    TrackingManager::TrackUserProperty("is_developer", "false");
    TrackingManager::TrackScreen("shop");
    EXPECT_EQ(Sent(), "screen_view:screen_name='shop' screen_view:screen_name='shop'");
    EXPECT_TRUE(PerRun<LocalAnalytics>().userProperties.empty());
}

TEST_F(Analytics, OnlyTheLatestEventsAreKept) {
    Launch();
    for (int i = 0; i < 2000; ++i) TrackingManager::TrackEvent(std::to_string(i));
    const auto kept = PerRun<LocalAnalytics>().events.Take();
    // The oldest are dropped first, so the last of the 2000 is still there.
    EXPECT_EQ(kept.size(), Recent<int>::Limit);
    EXPECT_EQ(kept.back().name, "1999");
}

struct Server : LocalRemoteConfig {
    void Fetch(std::chrono::seconds, Callback<FetchReport> onFetched) override {
        // The new value is in place before the answer, so a test can tell whether it is taken up
        // without a successful report.
        values["gap"] = "90";
        answer = onFetched;
    }
    Callback<FetchReport> answer;
};

struct RemoteValues : ServicesTest {
    void Start(bool fetches) {
        using enum RemoteConfigType;
        Launch([&] {
            Scenes::Find<TrackingManager>()->service = analytics;
            remote = Scenes::Find<RemoteConfigManager>();
            remote->service = server;
            // The defaults are untidy on purpose: spaces round a number, a flag in capitals and a
            // flag that is neither true nor false.
            remote->remoteConfigData = {fetches, {{"gap", INT, " 25 "}, {"on", BOOL, "TRUE"}, {"odd", BOOL, "yes"}}};
        });
        // A second without an answer from analytics: the defaults can be read, but the fetch has
        // not ended.
        RunSeconds(1);
        EXPECT_EQ(remote->GetInt("gap"), 25);
        EXPECT_FALSE(remote->isFetchSuccess);
        analytics.answer(true, "");
        RunFrames();
    }

    SlowAnalytics analytics;
    Server server;
    Ref<RemoteConfigManager> remote;
};

TEST_F(RemoteValues, AFetchReplacesTheDefaultsThatItHolds) {
    Start(true);
    EXPECT_EQ(remote->FetchStatus, RemoteFetchStatus::Fetching);
    server.answer({});
    EXPECT_TRUE(remote->isFetchSuccess);
    EXPECT_EQ(remote->GetInt("gap"), 90);
    EXPECT_TRUE(remote->GetBool("on"));
    // The list itself is rewritten with the value in use, so "TRUE" comes back as "True".
    EXPECT_EQ(remote->remoteConfigData.RemoteConfigList[1].value, "True");
}

TEST_F(RemoteValues, AFailedFetchStillEndsAndKeepsTheDefaults) {
    Start(true);
    server.answer({.status = LastFetchStatus::Throttled});
    // The flag says that the fetch is over, not that it went well; 25 is kept though the server
    // holds 90.
    EXPECT_TRUE(remote->isFetchSuccess);
    EXPECT_EQ(remote->GetInt("gap"), 25);
}

TEST_F(RemoteValues, WithoutAFetchTheDefaultsAreFinal) {
    Start(false);
    EXPECT_TRUE(remote->isFetchSuccess);
    // An empty callback shows that Fetch was not called.
    EXPECT_FALSE(server.answer);
    Log::SetEnabled(true);
    const LogCapture log;
    EXPECT_FALSE(remote->GetBool("odd"));
    // A value that cannot be read as a flag gives false and is logged as if the parameter were
    // missing.
    EXPECT_TRUE(log.Has("REMOTE CONFIG : cannot find parameter : odd"));
}

TEST(RemoteLists, TheFirstFaultIsNamed) {
    using enum RemoteConfigType;
    const std::pair<RemoteConfigEntry, const char*> cases[] = {
        {{"b", STRING, "x"}, ""},
        {{" ", STRING, "x"}, "element 1 : name or default value MUST NOT EMPTY"},
        {{"b", INT, "9999999999"}, "element 1 : default value IS INVALID"},
        {{"a", BOOL, "false"}, "element 1 : Key is already existed"},
    };
    for (const auto& [second, expected] : cases) {
        // Filled beforehand to show that a valid list clears the message.
        std::string message = "stale";
        // An empty expected text stands for a valid list. The entry under test comes second, after
        // a good one named "a", so its faults are reported for element 1.
        EXPECT_EQ((RemoteConfigData{true, {{"a", INT, "1"}, second}}.IsValidRemoteConfigList(message)), !*expected);
        EXPECT_EQ(message, expected);
    }
}

struct SlowStore : LocalAppStore {
    void RequestReviewFlow(Callback<ReviewToken> onAnswer) override { requests.push_back(onAnswer); }
    void LaunchReviewFlow(const std::string& token, Callback<bool> onAnswer) override {
        launched += token;
        // Every token but "bad" launches well, and the answer comes before the call returns.
        onAnswer(token != "bad");
    }
    std::vector<Callback<ReviewToken>> requests;
    std::string launched;
};

struct Reviews : ServicesTest {
    Reviews() {
        Launch([&] { Scenes::Find<AppReviewManager>()->service = store; });
        // Lets the manager ask for its first token, which is request 0 in the tests.
        RunFrames();
    }
    void Answer(int request, IAppStore::ReviewToken token) {
        // Fails the test by an exception if that request was never made.
        store.requests.at(request)(token);
        RunFrames(2);
    }
    static void Rate() { AppReviewManager::Instance()->RateAndReview(); }

    SlowStore store;
};

TEST_F(Reviews, EachPromptUsesAFreshToken) {
    Answer(0, "a");
    Rate();
    // The first token is spent, so this prompt waits until request 1 is answered.
    Rate();
    Answer(1, "b");
    EXPECT_EQ(store.launched, "ab");
    EXPECT_TRUE(store.linksOpened.Take().empty());
}

TEST_F(Reviews, FailuresOpenTheStorePage) {
    Rate();
    // Rating before this answer made a request of its own, so this token is not launched; the
    // empty answer to request 1 opens the store page.
    Answer(0, "overtaken");
    Answer(1, std::nullopt);
    EXPECT_EQ(store.linksOpened.Take().size(), 1u);
    Rate();
    Answer(2, "bad");
    EXPECT_EQ(store.launched, "bad");
    EXPECT_EQ(store.linksOpened.Take().size(), 1u);
}

}  // namespace
}  // namespace Core
