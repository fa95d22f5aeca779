/*
 * Plays the ad break panel through its two ways of paying: the ladder of awards claimed during
 * breaks, and the row of ten videos that removes the breaks. The ad-free flag in the shared
 * profile decides which way the panel goes, and SetInfo has to be called after changing it so that
 * the panel takes it in. Gold is compared with the award tables and not with fixed amounts.
 */
#include "modes/lunvik/interface/panels/ad_break.h"

#include "hub/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "tests/modes/lunvik/interface_test.h"

namespace Lunvik {
namespace {

TEST_F(LunvikInterfaceTest, AnAdFreePlayerNeverMeetsTheBreakWhateverTheVideos) {
    auto& panel = *Ui().adsBonusRewardPanel;
    ASSERT_TRUE(SharedProfile().IsRemoveAds);
    EXPECT_TRUE(panel.isSkipInter);
    // A rewarded video must not start the waiting coroutine either, even with 40 seconds to do so
    // after each one.
    for (int video = 0; video < 3; ++video) {
        RewardGranted();
        RunSeconds(40);
        EXPECT_FALSE(panel.showInterCoroutine.IsRunning());
    }
    EXPECT_FALSE(panel.IsVisible());
}

// Without the ad-free state the break waits its time, and then for an interstitial: the mode keeps those back, so it
// waits on while play goes on. Opened, it pays the ladder's awards in turn and wraps.
TEST_F(LunvikInterfaceTest, TheBreakWaitsForAnInterstitialAndPaysTheLadderInTurn) {
    auto& panel = *Ui().adsBonusRewardPanel;
    SharedProfile().IsRemoveAds = false;
    panel.SetInfo();
    // Five seconds past the start time, the coroutine is still running and nothing has opened.
    RunSeconds(GameManager02::Instance()->gameConfig.interStartTime + 5);
    EXPECT_TRUE(panel.showInterCoroutine.IsRunning());
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(Time::Scale(), 1);

    panel.Open();
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0) << "play stands still during the break";
    // Taken before the claim, so the check below measures exactly the first award.
    const float gold = profile().Gold;
    const auto& ladder = GameManager02::Instance()->tables.rawRewardInterData.rawRewardInters;
    ASSERT_EQ(panel.listSlotBonus.size(), ladder.size());
    ASSERT_GE(ladder.size(), 2u);
    EXPECT_TRUE(panel.listSlotBonus[0]->arrow->activeSelf());
    panel.ClickGetAward();
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FLOAT_EQ(profile().Gold, gold + static_cast<float>(ladder[0].Award));
    EXPECT_TRUE(panel.listSlotBonus[0]->check->activeSelf());
    EXPECT_TRUE(panel.listSlotBonus[1]->arrow->activeSelf());
    // One award is already claimed, so this takes the remaining ones: with a ladder of four, three
    // more claims bring the counter back to 0 and clear the check marks for a new round.
    for (std::size_t i = 1; i < ladder.size(); ++i) panel.ClickGetAward();
    EXPECT_EQ(panel.countInter, 0) << "after the last award the first one is next";
    EXPECT_TRUE(panel.listSlotBonus[0]->arrow->activeSelf());
    EXPECT_FALSE(panel.listSlotBonus[0]->check->activeSelf());
    // The coroutine is stopped and the flag set again, because the flag belongs to the shared
    // profile and the ad-free test expects it to be on.
    panel.StopCrtShowInterPopup();
    RunSeconds(0.5f);
    SharedProfile().IsRemoveAds = true;
}

TEST_F(LunvikInterfaceTest, TheTenthRemoveAdsVideoEndsTheBreaksForGood) {
    auto& panel = *Ui().adsBonusRewardPanel;
    SharedProfile().IsRemoveAds = false;
    panel.SetInfo();
    panel.ClickRemoveAds();
    ASSERT_EQ(panel.listSlotRemoveAds.size(), 10u);
    const auto& rows = GameManager02::Instance()->tables.rawRewardRemoveData.rawRewardRemoves;
    const float gold = profile().Gold;
    float paid = 0;
    for (int video = 0; video < 10; ++video) {
        // The arrow marks the row that the next video pays, so it is checked before the video is
        // reported.
        EXPECT_TRUE(panel.listSlotRemoveAds[static_cast<std::size_t>(video)]->arrow->activeSelf()) << video;
        // The awards are summed from the table row by row, which allows the rows to differ.
        paid += static_cast<float>(rows[static_cast<std::size_t>(video)].Award);
        panel.OnRemoveAdsVideo();
    }
    EXPECT_FLOAT_EQ(profile().Gold, gold + paid);
    EXPECT_EQ(panel.txtCountAds->text(), "0");
    EXPECT_TRUE(SharedProfile().IsRemoveAds);
    EXPECT_TRUE(panel.isSkipInter);
    EXPECT_FALSE(panel.boardRemoveAds->activeSelf());
    EXPECT_FALSE(panel.btnRemoveAds->interactable());
    panel.OnRemoveAdsVideo();  // one more pays nothing
    EXPECT_FLOAT_EQ(profile().Gold, gold + paid);
    // Asking for a new round of breaks must lead nowhere once the flag is set, even after the full
    // waiting time.
    panel.ResetShowInter();
    RunSeconds(GameManager02::Instance()->gameConfig.interStartTime + 5);
    EXPECT_FALSE(panel.IsVisible());
}

}  // namespace
}  // namespace Lunvik
