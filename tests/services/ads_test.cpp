/*
 * Checks the ad manager's rules against a scripted network that notes what it is told to show or
 * hide and reports back only what a test makes it report. Start puts the network and the settings
 * in place and initialises the manager, Ask makes one request and returns the calls it caused, and
 * Tell plays the network's answer. Cool-downs are passed by moving the clock and shorter waits by
 * running frames, so no test waits in real time.
 */
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "services/ads/inline_views.h"
#include "services/local/local_mediation.h"
#include "services/local/local_services.h"
#include "tests/services/services_test.h"

namespace Core {
namespace {

using enum AdsType;

/// A network that does only what the test tells it to.
struct ScriptedNetwork : LocalMediation {
    // Leaves the load unanswered until a test sends a notice for it.
    void Load(const AdUnit&) override {}
    // Readiness goes by kind alone and is whatever the test has put in the set, whether or not a
    // load was asked for.
    bool IsReady(const AdUnit& unit) const override { return ready.contains(unit.kind); }
    void Create(const AdUnit& unit, AdSpot spot) override { spots[unit.kind] = spot; }
    void Move(const AdUnit& unit, AdSpot spot) override { spots[unit.kind] = spot; }
    // Shows and hides share one string, so a test sees their order too: "+Banner-Banner" is a show
    // and then a hide.
    void Hide(const AdUnit& unit) override { calls += fmt::format("-{}", unit.kind); }
    void Show(const AdUnit& unit, const std::string&) override {
        calls += fmt::format("+{}", unit.kind);
        // Pays from inside the show call, before it returns, so the manager must have its callback
        // stored by then.
        if (rewardsAtOnce) Tell(unit.kind, AdNotice::RewardReceived);
    }
    void Tell(AdsType kind, AdNotice notice, AdInfo info = {}) { Notices(kind)(notice, info); }

    std::set<AdsType> ready{Interstitial, Rewarded, AppOpen};
    std::map<AdsType, AdSpot> spots;
    std::string calls;
    bool rewardsAtOnce = false;
};

struct Ads : ServicesTest {
    // The settings go in through the adjust step, before the services wake, and the manager is
    // initialised after that. The frames at the end let it act on its settings before the test
    // goes on.
    void Start(AdsConfig config = {}, AdsModuleType module = AdsModuleType::Mediation) {
        Launch([&] {
            ads = Scenes::Find<AdManager>();
            ads->sdk = network;
            ads->adsConfig = config;
            ads->adsNetworkConfig.adsModule = module;
        });
        ads->InitAdsInGame(true);
        RunFrames();
    }
    // Hands over the calls noted so far and empties the record.
    std::string Calls() { return std::exchange(network.calls, {}); }
    // Calls left from before are dropped first, so the result holds only what this request caused.
    std::string Ask(AdsType kind) {
        Calls();
        ads->Show(kind, {&owner, [this] { ++rewards; }}, "shop");
        return Calls();
    }

    ScriptedNetwork network;
    Ref<AdManager> ads;
    int rewards = 0;
};

TEST_F(Ads, AVideoPaysOnceAndThenCoolsDown) {
    Start();
    Sent();
    network.rewardsAtOnce = true;
    EXPECT_EQ(Ask(Rewarded), "+Rewarded");
    EXPECT_EQ(rewards, 1);
    // A second reward notice for the same show pays nothing.
    network.Tell(Rewarded, AdNotice::RewardReceived);
    network.Tell(Rewarded, AdNotice::Hidden);
    EXPECT_EQ(rewards, 1);

    // The cool-down counts from the close: refused after 9.5 seconds, allowed after 10.
    Clock::Pass(9.5);
    EXPECT_EQ(Ask(Rewarded), "");
    // The refused request is still tracked, with both events, though nothing is shown.
    EXPECT_EQ(Sent(), "AdsReward_CallShow:placement='shop' AdsReward_PassedLogic:placement='shop'");
    Clock::Pass(0.5);
    EXPECT_EQ(Ask(Rewarded), "+Rewarded");
}

// Unlike Start, this leaves adsConfig as the services set it up, so it is the game's own interval
// that is tested.
TEST_F(Ads, TheGamesSettingsHoldTenSecondsBetweenVideos) {
    Launch([&] { Scenes::Find<AdManager>()->sdk = network; });
    ads = Scenes::Find<AdManager>();
    ads->InitAdsInGame(false);
    ads->OnFake(true, true, true, false);  // as start-up leaves it
    RunFrames();
    network.rewardsAtOnce = true;
    EXPECT_EQ(Ask(Rewarded), "+Rewarded");
    network.Tell(Rewarded, AdNotice::Hidden);
    EXPECT_EQ(rewards, 1);

    Clock::Pass(5);
    EXPECT_EQ(Ask(Rewarded), "") << "a second video right after the first";
    EXPECT_EQ(rewards, 1);
    Clock::Pass(5);
    EXPECT_EQ(Ask(Rewarded), "+Rewarded");
    EXPECT_EQ(rewards, 2);

    // A device clock put back an hour does not hold the videos up for that hour.
    network.Tell(Rewarded, AdNotice::Hidden);
    // Only the clock changes here: by elapsed time alone the request would count as 3600 seconds
    // too early.
    Clock::Pass(-3600);
    EXPECT_EQ(Ask(Rewarded), "+Rewarded");
}

TEST_F(Ads, AnInterstitialStandsInForAMissingVideoEvenWhenSuppressed) {
    Start();
    ads->OnFake(true, true, true, false);
    Sent();
    network.ready = {};
    EXPECT_EQ(Ask(Rewarded), "");
    // With nothing ready the request falls through to the replacement, which is tracked but has
    // nothing to show either.
    EXPECT_EQ(Sent(), "AdsReward_Replace_PassedLogic:placement='shop'");

    network.ready = {Interstitial};
    EXPECT_EQ(Ask(Rewarded), "+Interstitial");
    EXPECT_EQ(rewards, 0);
    // Closed twice to show that the second notice does not pay again.
    for (int i = 0; i < 2; ++i) network.Tell(Interstitial, AdNotice::Hidden);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, InterstitialsWaitForBothCoolDowns) {
    Start({.interAdsIntervalTime = 30, .interAfterRewardTime = 20});
    // The first close is at 0, so the request fails at 29 and passes at 30. The video then closes
    // at 30, and the request fails at 49 and passes at 50, with the 30 seconds since the
    // interstitial's close long over.
    for (const auto& [closed, wait] : {std::pair{Interstitial, 30}, {Rewarded, 20}}) {
        network.Tell(closed, AdNotice::Hidden);
        Clock::Pass(wait - 1);
        EXPECT_EQ(Ask(Interstitial), "");
        Clock::Pass(1);
        EXPECT_EQ(Ask(Interstitial), "+Interstitial");
    }
}

TEST_F(Ads, SuppressionStopsAllButTheDirectRoads) {
    Start({.shouldShowBanner = true, .shouldShowAppOpen = true});
    ads->OnFake(true, true, true, true);
    // The banner came up in Start and is taken down by the suppression.
    EXPECT_EQ(Calls(), "+Banner-Banner");
    // No kind is shown, yet one reward is paid in all, so a suppressed request can still pay.
    for (const AdsType kind : EnumValues<AdsType>()) EXPECT_EQ(Ask(kind), "");
    EXPECT_EQ(rewards, 1);
    // These two calls do not heed the suppression.
    ads->ShowAdsOpenFirt();
    ads->ShowInterNow("break");
    EXPECT_EQ(Calls(), "+AppOpen+Interstitial");
}

TEST_F(Ads, ComingBackShowsAnAppOpenUnlessAnotherIsOnScreen) {
    Start({.shouldShowAppOpen = true, .appOpenAdsInterval = 60});
    const auto comeBack = [&] {
        // One trip to the background and back.
        for (const bool suspended : {true, false}) Application::SetSuspended(suspended);
        return Calls();
    };
    // The video is now on screen, and coming back must not put an app-open ad over it.
    Ask(Rewarded);
    EXPECT_EQ(comeBack(), "");
    // A failed show frees the screen as well, or app-open ads would stay blocked.
    network.Tell(Rewarded, AdNotice::DisplayFailed);
    EXPECT_EQ(comeBack(), "+AppOpen");
    // Within the interval of 60 seconds after the last one.
    EXPECT_EQ(comeBack(), "");
    // The request ended with the failure, so a late reward pays nobody.
    network.Tell(Rewarded, AdNotice::RewardReceived);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, AnUnansweredLoadIsRepeatedLaterAndAFailedOneAtOnce) {
    network.ready = {};
    Start();
    RunSeconds(6.5f);
    // One load so far, and no repeat in the first 6.5 seconds although nobody answered.
    EXPECT_EQ(Sent(), "AdsReward_CallLoad");
    RunSeconds(3.4f);
    network.Tell(Rewarded, AdNotice::LoadFailed);
    RunFrames();
    // The first event is the timed repeat, which fell between 6.5 and 9.9 seconds. The failure is
    // then followed by a new load within the frames just run.
    EXPECT_EQ(Sent(), "AdsReward_CallLoad AdsReward_LoadFailed:load_interval='2' AdsReward_CallLoad");
}

TEST_F(Ads, RevenueReachesAnalyticsAndAttribution) {
    Start();
    Sent();
    network.Tell(Rewarded, AdNotice::RevenuePaid, {0.25});
    EXPECT_EQ(Sent(), "custom_ad_impression:value=0.25:currency='USD'");
    const auto records = PerRun<LocalAttribution>().records.Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].revenue, 0.25);
}

TEST_F(Ads, InlineUnitsGoToAnchorsOrCoordinates) {
    Screen::SetSize(1080, 1920);
    Start({.shouldShowBanner = true, .shouldShowMREC = true, .mrecPosition = MRECPos::CenterRigh});
    ads->UpdatePositionBanner(BannerPosition::BottomCenter);
    // Places that the network has an anchor for are passed on as that anchor.
    EXPECT_EQ(network.spots[Banner], AdSpot(BannerPosition::BottomCenter));
    EXPECT_EQ(network.spots[MREC], AdSpot(BannerPosition::CenterRight));
    ads->UpdatePositionMREC(MRECPos::CenterCenterRigh);
    // No anchor fits, so the corner is worked out for a unit of 300 by 250 centred three quarters
    // across and halfway down: 810 - 150 = 660 and 960 - 125 = 835.
    EXPECT_EQ(network.spots[MREC], AdSpot(Vec2(660, 835)));
    // At a density of 2.625 the screen is about 411.43 by 731.43 units. Centred across and a
    // quarter down, the corner is at 205.714 - 150 = 55.714 and 182.857 - 125 = 57.857.
    const Vec2 corner = MediationModuleExtensions::GetPositionBannerExtra(MRECPos::TopCenterCenter, 300, 250, 2.625f);
    EXPECT_TRUE(IsNear({corner, 0}, {55.714f, 57.857f, 0}));
}

TEST_F(Ads, AVideoThatWillNotPlayIsSaidToBeRefused) {
    std::vector<std::string> refused;
    ListenAlways<RewardedVideoRefused>(&owner,
                                       [&](const RewardedVideoRefused& event) { refused.push_back(event.placement); });
    Start();
    network.ready = {};
    Ask(Rewarded);
    EXPECT_EQ(refused, std::vector<std::string>{"shop"}) << "no video and nothing to stand in";

    network.ready = {Rewarded};
    Ask(Rewarded);
    network.Tell(Rewarded, AdNotice::DisplayFailed);
    EXPECT_EQ(refused.size(), 2u) << "a failed show";
    // The request was already answered, so the same notice again must not be announced.
    network.Tell(Rewarded, AdNotice::DisplayFailed);
    EXPECT_EQ(refused.size(), 2u) << "a failure that answers no request";

    Ask(Rewarded);
    network.Tell(Rewarded, AdNotice::RewardReceived);
    network.Tell(Rewarded, AdNotice::Hidden);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(refused.size(), 2u) << "a video that played";
    Ask(Rewarded);
    EXPECT_EQ(refused.size(), 3u) << "too soon after the last";

    network.ready = {Interstitial};
    // Gets the cool-down out of the way, so that only the missing video is left to cause a
    // refusal.
    Clock::Pass(10);
    Ask(Rewarded);
    EXPECT_EQ(refused.size(), 3u) << "an interstitial stands in";
}

TEST_F(Ads, AVideoThatBringsNoRewardLetsItsAskerGo) {
    Start();
    int skips = 0;
    const auto ask = [&] {
        // The first callback is for the reward and the second for every ending without one; a
        // request must end in exactly one of them.
        ads->ShowRewardedVideo({&owner, [this] { ++rewards; }}, {&owner, [&] { ++skips; }}, "pad");
    };

    ask();
    network.Tell(Rewarded, AdNotice::RewardReceived);
    network.Tell(Rewarded, AdNotice::Hidden);
    // Long enough for a skip held back after the close to show up, if there were one.
    RunSeconds(1);
    EXPECT_EQ(std::pair(rewards, skips), std::pair(1, 0)) << "watched to the end";

    ask();
    EXPECT_EQ(skips, 1) << "too soon after the last";

    Clock::Pass(10);
    ask();
    network.Tell(Rewarded, AdNotice::Hidden);
    EXPECT_EQ(skips, 1) << "a reward may still follow the close";
    RunSeconds(1);
    EXPECT_EQ(std::pair(rewards, skips), std::pair(1, 2)) << "closed early";

    Clock::Pass(10);
    ask();
    network.Tell(Rewarded, AdNotice::Hidden);
    // The reward comes after the close but before the wait is over, so it cancels the skip.
    network.Tell(Rewarded, AdNotice::RewardReceived);
    RunSeconds(1);
    EXPECT_EQ(std::pair(rewards, skips), std::pair(2, 2)) << "a reward just after the close";

    Clock::Pass(10);
    ask();
    network.Tell(Rewarded, AdNotice::DisplayFailed);
    EXPECT_EQ(skips, 3) << "failed to show";

    network.ready = {Interstitial};
    Clock::Pass(10);
    ask();
    network.Tell(Interstitial, AdNotice::DisplayFailed);
    EXPECT_EQ(skips, 4) << "its stand-in failed to show";
    network.ready = {};
    ask();
    EXPECT_EQ(std::pair(rewards, skips), std::pair(2, 5)) << "nothing to show";
}

TEST_F(Ads, WithoutAModuleNothingHappens) {
    // The scripted network is in place and ready, but with this module chosen it is not consulted.
    Start({}, AdsModuleType::Secondary);
    EXPECT_FALSE(ads->IsLoaded(Rewarded));
    EXPECT_EQ(Ask(Rewarded), "");
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace Core
