/*
 * Builds the pieces that the mode needs when it runs on its own, which are the video panel,
 * settings, loading screen, playlist and rating, and tries each one in isolation. Every test
 * assembles its piece by hand, because the usual scene does not contain it or leaves parts of it
 * unset. Buttons are worked by simulated touches, and time is stepped until the result should
 * show.
 */
#include "modes/vannoch/content/standalone.h"

#include "art/sound/sounds.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/inspection.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/vannoch/hud/loading.h"
#include "modes/vannoch/hud/setting_panel.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/hud/upgrade_panel.h"
#include "modes/vannoch/progress/rating.h"
#include "modes/vannoch/sound/audio_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {
namespace {

/// The parts that the mode's scene does without.
class VannochStandalone : public VannochTest {
protected:
    // Finger down and up are sent without a frame between them. The 40 frames afterwards give the
    // panel time to react before anything is checked.
    void Tap(Object& button) {
        const auto point = Inspection::TouchPoint(button);
        ASSERT_TRUE(point) << button.name() << " is out of reach";
        Input::Device::FingerDown(0, *point);
        Input::Device::FingerUp(0, *point);
        RunFrames(40);
    }
};

TEST_F(VannochStandalone, TheVideoPanelCountsUnlocksAndEquipsByItself) {
    PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
    Enter();
    Ref<Vh_UpgradeBasePanel> panel;
    Build([&] {
        HubScene().recipe(Scenes::Current());  // the analytics ask it for the mode
        panel = AddOwnVideoProgress(Ui().object());
    });
    // Switched off so that the mode's own panel has to do the work alone.
    HubUI().object().SetActive(false);
    AdManager::Instance()->InitAdsInGame(false);
    const SharedItem coil{CoilType::GravityCoil};
    ASSERT_EQ(coil.videosNeeded(), 2);

    // CountVideo is called while the event is being built, so the first of the two videos is
    // already counted and the panel shows 50%.
    Raise(EventHolder::FinishWatchingAd{{RewardType::Coil, coil.row(), coil.icon(), coil.CountVideo(), 2}});
    RunSeconds(12);
    EXPECT_EQ(panel->fillPercent->text(), "50%");
    Tap(*panel->adButton);
    EXPECT_EQ(panel->fillPercent->text(), "100%");
    EXPECT_TRUE(coil.IsUnlocked());
    // The second video only unlocks the coil; equipping it is left to the claim button.
    EXPECT_FALSE(coil.IsEquipped());

    Tap(*panel->claimButton);
    EXPECT_TRUE(coil.IsEquipped());
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(VannochStandalone, TheSettingsPauseTheGameAndFlipOncePerTapHoweverOftenTheyWereOpened) {
    Enter();
    Ref<Vh_SettingPanel> panel;
    Build([&] { panel = AddOwnSettings(Ui().object()); });
    // The same panel is opened twice. If each opening added another listener, the second tap would
    // flip the music twice and leave it off, where true is expected.
    for (const bool musicAfterwards : {false, true}) {
        panel->Open();
        RunFrames(40);
        EXPECT_EQ(Time::Scale(), 0);
        Tap(panel->btnMusic->object());
        EXPECT_EQ(Game().settingData.IsMusicOn, musicAfterwards);
        EXPECT_TRUE(Game().settingData.IsSoundOn);
        Tap(panel->btnClose->object());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(VannochStandalone, TheLoadingScreenFillsItsBarAndShowsWhenTheDeviceIsOffline) {
    Ref<Loading> screen;
    Build([&] {
        AddServices(Scenes::Current());
        screen = AddLoadingScreen(NewObject("Screens"), NewObject("RemoteConfig"));
    });
    RunSeconds(0.9f);
    EXPECT_NEAR(screen->imgFill->fill(), 0.55f, 0.02f);
    EXPECT_FALSE(screen->networkErrorPanel2->IsActive());
    // The connection goes while the bar is still filling. The bar must fill up all the same, with
    // the error panel showing.
    Application::SetNetworkReachable(false);
    RunSeconds(10);
    EXPECT_TRUE(screen->networkErrorPanel2->IsActive());
    EXPECT_FLOAT_EQ(screen->imgFill->fill(), 1);
}

TEST_F(VannochStandalone, ThePlaylistGoesFromItsIntroToItsLoops) {
    Object& host = NewObject("Music");
    auto& music = host.Add<Vh_AudioManager>();
    // The source and both themes have to be set before the routine starts, since it plays from
    // them.
    music._audioBG = host.Add<AudioSource>();
    music.mainIntroTheme = Art::Sound("rebirth");
    music.randomLoopThemes = {Art::Sound("coin")};
    music.RunRoutine(music.PlayBackgroundMusicPlaylist());
    RunSeconds(music.mainIntroTheme.length() - 0.1f);
    // Clips are told apart by length alone, so the intro and the loop must be sounds of different
    // lengths.
    EXPECT_EQ(music._audioBG->clip.length(), music.mainIntroTheme.length());
    RunSeconds(0.2f);
    EXPECT_EQ(music._audioBG->clip.length(), music.randomLoopThemes[0].length());
}

TEST_F(VannochStandalone, OnlyFiveStarsOfTheOwnRowCountAsARating) {
    Enter();
    auto& rating = *Level().Vh_Rating;
    // The row needs its five stars before the calls below, as the fifth, at index 4, is the one
    // examined.
    for (int i = 0; i < 5; ++i) rating.star.push_back(NewObject("Star"));
    // Closing without a choice must neither light the fifth star nor count as a rating.
    rating.Close();
    RunSeconds(1);
    EXPECT_FALSE(rating.star[4]->IsActive());
    EXPECT_FALSE(rating.IsRatedFiveStar());
    rating.FiveStar();
    RunSeconds(0.6f);
    EXPECT_TRUE(rating.star[4]->IsActive());
    EXPECT_TRUE(rating.IsRatedFiveStar());
}

}  // namespace
}  // namespace Vannoch
