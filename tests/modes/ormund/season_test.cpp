/*
 * Opens the whole mode and drives its season event against the running clock: the director's wait,
 * the event's own countdown and the return to the normal world. The fixture lets the scene run for
 * a second and then keeps its map manager, through which the cases reach the season and the
 * director. A case that cannot sit out the scene's wait puts a second director over the same
 * season object. The outcome is read mainly from the profile's game mode.
 */
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/season/halloween_season.h"
#include "modes/ormund/world/season/seasonal_event_director.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "tests/modes/mode_test.h"

namespace Ormund {
namespace {

class OrmundSeasonTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Open(Mode());
        RunSeconds(1);
        ASSERT_TRUE(GameController::Instance());
        map = Root()._mapManager;
        ASSERT_TRUE(map && map->halloweenSeason && map->seasonalEventDirector);
    }

    /// A director of its own, with a short wait, over the scene's event.
    SeasonalEventDirector& Director(float firstDelay) {
        auto& director = NewObject("Director").Add<SeasonalEventDirector>();
        director.rotation.seasons = {{.firstDelay = firstDelay, .duration = 30, .zibbitSpawnSecond = 0}};
        director.halloweenSeason = map->halloweenSeason;
        director.SetInfo();
        return director;
    }

    Ref<MapManager> map;
};

TEST_F(OrmundSeasonTest, TheDirectorIsStartedAndWaitsMinutes) {
    EXPECT_TRUE(map->seasonalEventDirector->IsRunning());
    EXPECT_GE(map->seasonalEventDirector->rotation.seasons.at(0).firstDelay, 60);
    EXPECT_FALSE(map->halloweenSeason->object().IsActive());
    EXPECT_EQ(Profile()._GameMode, GameMode::Normal);
}

TEST_F(OrmundSeasonTest, AfterItsWaitTheSeasonBeginsAndItsSecretZibbitComesDownTheRoad) {
    SeasonalEventDirector& director = Director(3);
    director.StartSeasonRotation();
    // Half of the 3 second wait is used up here. The 4 seconds under pause would carry it past its
    // end, at 5.5, if the pause did not hold; after Resume 1.5 seconds are left, well within the
    // limit of 4.
    RunSeconds(1.5f);
    director.Pause();
    RunSeconds(4);
    EXPECT_EQ(Profile()._GameMode, GameMode::Normal);  // paused, the wait stands still
    director.Resume();
    ASSERT_TRUE(RunUntil([] { return Profile()._GameMode == GameMode::Season1; }, 4));
    EXPECT_TRUE(map->halloweenSeason->object().IsActive());

    const auto jacko = [] {
        return std::ranges::any_of(Root()._zibbitSpawnManager->zibbits, [](const auto& zibbit) {
            return zibbit && zibbit->rawZibbit.ZibbitType == ZibbitType::JackoJackJack;
        });
    };
    map->halloweenSeason->seasonDefinition.zibbitSpawnSecond = 1;
    map->halloweenSeason->StartSeason();
    EXPECT_TRUE(RunUntil(jacko, 10));
    EXPECT_FALSE(map->halloweenSeason->IsReadySpawnZibbit);
}

TEST_F(OrmundSeasonTest, TheEventGoesOnFromItsSavedTimeAndEndsInTheNormalWorld) {
    HalloweenSeason& season = *map->halloweenSeason;
    season.seasonDefinition.duration = 600;
    // Set before the object becomes active, and far from the duration of 600: a season that began
    // afresh would not read 2 after one tick. The two ticks left fit in the 5 seconds allowed
    // below.
    Profile().seasonProfiles.SeasonTime = 3;
    Profile().SetGameMode(GameMode::Season1);
    season.object().SetActive(true);
    RunSeconds(1.5f);  // one tick
    EXPECT_EQ(Profile().seasonProfiles.SeasonTime, 2);
    ASSERT_TRUE(RunUntil([] { return Profile()._GameMode == GameMode::Normal; }, 5));
    EXPECT_EQ(Profile().seasonProfiles.SeasonTime, 0);
}

TEST_F(OrmundSeasonTest, AnEndingSeasonSavesTheNormalWorldEvenUnderTheSecondWorldsScene) {
    Root().sceneMode = GameMode::Cubeland;
    Profile().SetGameMode(GameMode::Cubeland);
    SetSeasonWorld(GameMode::Normal);
    EXPECT_EQ(Profile()._GameMode, GameMode::Normal);
}

}  // namespace
}  // namespace Ormund
