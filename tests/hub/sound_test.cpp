/*
 * Checks which clips the audio manager starts and when its loop and music sources are playing. The
 * fixture launches the hub, fills a profile with clips and notes the name of each clip that
 * starts, so a test can compare the order of sounds. Tests that need the profile load it
 * themselves, after adding any music to it.
 */
#include "hub/sound/audio_manager.h"
#include "services/ads/ad_manager.h"
#include "tests/hub/hub_test.h"

namespace Common {
namespace {

// Missing gets no clip in the fixture, so a test can ask for a sound the profile lacks.
NAMED_ENUM(Noise, int, Siren, Steps, Missing);

class Sound : public HubTest {
protected:
    Sound() {
        Store::SetInt("I_C_C", 1);
        Launch();
        profile.Add(Noise::Siren, Clip("siren"));
        profile.Add(Noise::Siren, Clip("second siren"));
        profile.Add(Noise::Steps, Clip("steps"));
        // Added after Launch, so sounds of the launch itself are not in the list.
        Audio::Started().Add(&owner, [this](const AudioClip& clip) { heard.push_back(clip.name()); });
    }

    static AudioClip Clip(std::string name) {
        return {std::move(name), 1, [] { return AudioClip::Samples{}; }};
    }

    static AudioManager& audio() { return *AudioManager::Instance(); }

    GameAudioProfile<Noise> profile;
    std::vector<std::string> heard;
};

TEST_F(Sound, TheLoopIsNotRestartedAndStopsOnlyForItsOwnSound) {
    audio().LoadGameProfile(profile);
    audio().SetGameLoopSound(true, Noise::Siren);
    audio().SetGameLoopSound(true, Noise::Siren);
    audio().StopGameLoopSound(Noise::Steps);
    audio().StopGameLoopSound(Noise::Missing);
    EXPECT_TRUE(audio().sfxLoopSource->IsPlaying());
    audio().SetGameLoopSound(true, Noise::Steps);
    // A sound without a clip still ends the running loop. Four requests give two starts: the
    // repeated Siren and Missing add none.
    audio().SetGameLoopSound(true, Noise::Missing);
    EXPECT_FALSE(audio().sfxLoopSource->IsPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"siren", "steps"}));
}

TEST_F(Sound, TheLoopObeysTheSwitchAndEndsWithItsModeWhileTheMusicPlaysOn) {
    profile.introMusic = Clip("theme");
    audio().LoadGameProfile(profile);
    audio().SetGameLoopSound(true, Noise::Siren);
    Hub().settingData.ChangeSound();
    EXPECT_TRUE(audio().sfxLoopSource->mute);
    Hub().settingData.ChangeSound();

    HubUI().settingPanel->Home();
    audio().SetGameLoopSound(true, Noise::Steps);  // the mode runs on while the bar fills
    RunSeconds(3);
    EXPECT_FALSE(audio().sfxLoopSource->IsPlaying());
    EXPECT_TRUE(audio().musicSource->IsPlaying());
}

TEST_F(Sound, ThePlaylistFollowsTheIntroAndAdvancesWhileTheMusicIsOff) {
    profile.introMusic = Clip("intro");
    profile.backgroundLoops = {Clip("loop")};
    audio().LoadGameProfile(profile);
    Hub().settingData.ChangeMusic();
    RunSeconds(1.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"intro"});
    Hub().settingData.ChangeMusic();
    // The playlist moved past the intro while the music was off, so switching it on brings the
    // loop.
    EXPECT_EQ(heard.back(), "loop");
}

TEST_F(Sound, AVideoThatWillNotPlayIsHeardOnceWhetherOrNotItsButtonClicked) {
    // Empties the list while counting, so each call reports only the clicks since the one before.
    const auto clicks = [this] { return std::ranges::count(std::exchange(heard, {}), std::string("click")); };
    Raise(Orl::Ads::RewardedVideoRefused{"shop"});
    EXPECT_EQ(clicks(), 1) << "a button that says nothing itself";
    // Separates the two cases: below, the tap's click and the refusal share a frame and must give
    // one click together.
    RunFrames();
    PlayClick();
    Raise(Orl::Ads::RewardedVideoRefused{"shop"});
    EXPECT_EQ(clicks(), 1) << "a button that clicked as it was tapped";
}

}  // namespace
}  // namespace Common
