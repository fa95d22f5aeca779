/*
 * Plays rewarded videos on the local network, where a video covers the screen, holds the game
 * still for about three seconds and then ends as videoEnding says. The tests check that the reward
 * is paid once or not at all, and that the game runs on afterwards.
 */
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/inspection.h"
#include "services/local/local_mediation.h"
#include "tests/services/services_test.h"

namespace Core {
namespace {

/// The services as the game has them after start-up.
struct Videos : ServicesTest {
    Videos() {
        Launch();
        AdManager::Instance()->InitAdsInGame(false);
        AdManager::Instance()->OnFake(true, true, true, false);
    }
    void Watch() {
        ShowRewarded("shop", {&owner, [this] { ++rewards; }});
    }

    LocalMediation& network = PerRun<LocalMediation>();
    int rewards = 0;
};

TEST_F(Videos, TheGameStandsStillUntilTheReward) {
    EXPECT_TRUE(AdManager::Instance()->IsLoaded(AdsType::AppOpen));
    Watch();
    // Asked for while the first is playing and dropped: one reward and one placement are counted
    // below.
    Watch();
    RunSeconds(2.9f);
    // Game time has not moved, though 2.9 seconds of frames were run.
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(rewards, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Inspection::Texts().empty());
    EXPECT_EQ(network.placements.Take(), std::deque<std::string>{"shop"});
}

TEST_F(Videos, ClosingEarlyEarnsNothing) {
    Watch();
    RunSeconds(1);
    // Finds the button on the covering screen and taps it through the input device, as a player
    // would.
    const auto pixel = Inspection::TouchPoint(*Application::CoveringScreen()->FindChild("CloseVideo"));
    ASSERT_TRUE(pixel);
    Input::Device::FingerDown(0, *pixel);
    Input::Device::FingerUp(0, *pixel);
    RunFrames(3);
    EXPECT_FALSE(Application::IsPaused());
    // Runs past the point where the video would have ended, to catch a reward that still arrives.
    RunSeconds(3);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Videos, AfterEveryBadEndingTheNextVideoPaysOnce) {
    for (const VideoEnding ending : {VideoEnding::Skip, VideoEnding::Fail, VideoEnding::None}) {
        rewards = 0;
        // Each bad ending is followed by a good one, to show that nothing of the failed request
        // lingers to block or double the next reward.
        for (const VideoEnding next : {ending, VideoEnding::Complete}) {
            network.videoEnding = next;
            Watch();
            RunSeconds(3.1f);
            EXPECT_EQ(rewards, next == VideoEnding::Complete ? 1 : 0) << EnumName(ending);
            Clock::Pass(AdManager::Instance()->adsConfig.rewardAdsIntervalTime);  // the cool-down after a close
        }
    }
}

TEST_F(Videos, ARewardForSomethingDestroyedGoesNowhere) {
    Watch();
    // The callback is bound to the owner, so cancelling it drops the reward; the video must still
    // end and let the game go on.
    owner.Cancel();
    RunSeconds(3.1f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Application::IsPaused());
}

}  // namespace
}  // namespace Core
