/*
 * Checks when a visit's profile reaches the Store, which row a kind without one reads as, and how
 * the mixer groups follow the mode's music and sound switches. The cases share one manager through
 * GameManager::Instance() and read results back from Store and Audio. After a Destroy, frames are
 * run before anything is checked.
 */
#include "modes/ormund/interface/game_manager.h"

#include "engine/audio/audio.h"
#include "modes/ormund/interface/sound/audio_manager.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

class GameManagerTest : public EngineTest {
protected:
    // Makes a manager when none is alive, so a call after the old one was destroyed starts a new
    // visit with a new object.
    GameManager& Manager() {
        if (!GameManager::Instance()) NewObject("OrmundGameManager").Add<GameManager>();
        return *GameManager::Instance();
    }
};

TEST_F(GameManagerTest, TheProfileIsSavedOnlyWhileTheModeRuns) {
    GameManager& manager = Manager();
    manager.EnterMode();
    manager.PlayerProfile()->ChangeGold(100);
    manager.SaveProfile();  // as on a pause
    // A new profile starts with 50 gold: 50 + 100 is saved as 150, and leaving saves the 10 more
    // as 160.
    EXPECT_EQ(Store::GetFloat("Gold"), 150);

    manager.PlayerProfile()->ChangeGold(10);
    manager.LeaveMode();
    EXPECT_EQ(Store::GetFloat("Gold"), 160);

    // Another mode that shares the key spends some; the profile of the last visit must not write it back.
    Store::SetFloat("Gold", 40);
    manager.PlayerProfile()->ChangeGold(1000);
    manager.SaveProfile();
    manager.object().Destroy();
    RunFrames();
    EXPECT_EQ(Store::GetFloat("Gold"), 40);

    Manager().EnterMode();
    EXPECT_EQ(Manager().PlayerProfile()->Gold, 40);
}

TEST_F(GameManagerTest, AMissingKindReadsAsTheFirstRealOne) {
    const GameManager& manager = Manager();
    EXPECT_EQ(manager.GetRawZibbit(ZibbitType::PipiKiwi).ZibbitType, ZibbitType::PipiKiwi);
    EXPECT_EQ(manager.GetRawZibbit(ZibbitType::None).ZibbitType, ZibbitType::None);
    EXPECT_EQ(manager.GetRawZibbit(static_cast<ZibbitType>(251)).ZibbitType, ZibbitType::NoobiniPizzanini);
}

TEST_F(GameManagerTest, TheMixerFollowsTheModesSwitches) {
    LogCapture log;
    // No game manager exists yet, so there are no switches to read and the mixer only logs this.
    NewObject("Audio").Add<AudioManager>();
    RunFrames(2);
    EXPECT_TRUE(log.Has("GameManager.Instance is NULL"));
    AudioManager::Instance()->object().Destroy();
    RunFrames();

    Scripts::SettingData& settings = Manager().settingData;
    settings.ChangeMusic();  // off before the player arrives
    NewObject("Audio").Add<AudioManager>();
    RunFrames(2);
    // A group that is off is checked against a bound, as its gain need not be exactly zero.
    EXPECT_LT(Audio::GroupGain(MixerGroup::Music), 0.01f);
    EXPECT_EQ(Audio::GroupGain(MixerGroup::Sound), 1);

    settings.ChangeMusic();
    settings.ChangeSound();
    EXPECT_EQ(Audio::GroupGain(MixerGroup::Music), 1);
    EXPECT_LT(Audio::GroupGain(MixerGroup::Sound), 0.01f);

    AudioManager::Instance()->object().Destroy();  // the hub gets its sound back
    RunFrames();
    EXPECT_EQ(Audio::GroupGain(MixerGroup::Sound), 1);
}

}  // namespace
}  // namespace Ormund
