/*
 * Plays the guards and the rivals in the full scene. For a guard, the path is a ride, a catch, a
 * draw and then an escape to the plaza or a hit that sends the player back; afterwards the guard
 * must be asleep at its post, ready for the next ride. For the rivals, the tests wait for a moment
 * in their own routine, disturb it and check that it goes on. Player, profile, map and guards are
 * shared by the steps of a test, so each round depends on the one before having ended properly.
 */
#include "engine/platform/store.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/mode.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/bot_action.h"
#include "modes/fendly/rivals/bot_states.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/world/map_manager.h"
#include "tests/modes/mode_test.h"

namespace Fendly {
namespace {

class FendlySceneTest : public ModeTest {
protected:
    static fyPlayerController& Player() { return *Controller().playerController; }
    static HouseNpc& Lodge(int id) { return *Controller().houseNpcManager->allHouseNpcs.at(id); }
    static const auto& Bots() { return Controller().mapManager->allBots; }
};

class GuardTest : public FendlySceneTest {
protected:
    GuardTest() {
        Store::SetInt("Fy_H_R_E_Reward", 1);  // or the free zibbit would turn up in a count of those drawn
        Open(Mode());
        // Rivals bring home zibbits of their own, which would upset the counts taken on the map.
        for (const auto& bot : Bots()) bot->object().SetActive(false);
        RunSeconds(3);
    }

    /// The speed levels that pass every guard before that one, and not that one.
    static std::vector<int> LevelsMeantFor(int house) {
        // The first house has no guard before it, so its levels start from a speed of 0.
        const int least = house == 0 ? 0 : Tables().GuardRow(house - 1)->EnenmySpeed;
        std::vector<int> levels;
        for (const auto& row : Tables().rawFySpeedPlayers) {
            // Equal speed passes a guard, so the lower bound is included and the upper one is not.
            // With guards at 50 and 80, the second is meant for speeds from 50 up to just below
            // 80.
            if (row.SpeedPlus >= least && row.SpeedPlus < Tables().GuardRow(house)->EnenmySpeed)
                levels.push_back(row.Level);
        }
        return levels;
    }

    static void SetSpeed(int level, bool isDoubled) {
        Profile().speedLevel = level;
        // Setting the level does not refresh the speeds worked out from it; without this call the
        // ride would use the old ones.
        Profile().UpdateSpeedValuesFromLevel();
        Profile().SetUnLockX2Speed(isDoubled);
    }

    /// At full tilt. Gives the house whose guard made the catch, or -1.
    int Ride() {
        // Holds the gauge at its top, so that no taps have to be imitated.
        Hud().gauge.alwaysMaxBoxSpeed = true;
        Player().playerAction->TestMoveBox();
        if (!RunUntil([] { return Player().isCaughtByNpc; }, 40)) return -1;
        // While caught, the player hangs under the guard's house in the object tree, so the
        // nearest house above it is the one that made the catch.
        return Player().object().FindInParents<HouseNpc>()->idHouse;
    }

    bool AwaitDraw() {
        // The player counts as transformed once the draw has given it a zibbit. False means that
        // 12 s went by without one.
        return RunUntil([] { return Player().isTransformed; }, 12);
    }

    /// Out to the middle of the road, a moment to find the way, and down it. True when the zibbit gets to the plaza.
    bool Escape(int house, float hesitation) {
        const auto runTo = [&](Vec3 goal) {
            // A guard's hit ends the transformation, which also ends this loop; otherwise the
            // player would go on walking from the spawn point.
            while (Player().isTransformed && FlatDistance(Player().transform().position(), goal) > 0.1f) {
                const Vec3 way = Flat(goal - Player().transform().position());
                // The move is the shorter of the way left and one step, so the player cannot
                // overshoot the goal and swing around it.
                Player().controller->Move(MoveTowards(Vec3{}, way, Hud().GetMaxBoxSpeed() * Time::FixedDelta));
                RunFrames();
            }
        };
        runTo({0, 0, Layout::GuardHouseDoor(house).position.z - 8});
        RunSeconds(hesitation);
        runTo({0, 0, -8});
        RunFrames(2);
        // After a hit the zibbit is gone, so a failed escape comes out as false.
        return static_cast<bool>(Player().curZibbit);
    }

    static void ExpectAsleepAtItsPost(int house) {
        EXPECT_EQ(Lodge(house).curNpc->currentStateName(), "NpcSleepState");
        EXPECT_TRUE(IsNear(Lodge(house).curNpc->transform().position(), Lodge(house).pointHouse->position(), 0.5f));
    }

    // The houses may hold zibbits from the start, so compare two counts instead of relying on one.
    static auto ZibbitsOnTheMap() { return Scenes::FindAll<FyZibbit>().size(); }
};

TEST_F(GuardTest, EachCatchesTheRidersMeantForItAlsoAtDoubleSpeedAndCanBeEscaped) {
    for (int house = 0; house < Layout::GuardHouseCount; ++house) {
        const auto levels = LevelsMeantFor(house);
        ASSERT_FALSE(levels.empty()) << house;
        // The slowest and the fastest level meant for a house are the edges where a catch would
        // fail first.
        for (const int level : {levels.front(), levels.back()}) {
            for (const bool isDoubled : {false, true}) {
                SCOPED_TRACE(fmt::format("house {}, level {}, doubled {}", house, level, isDoubled));
                SetSpeed(level, isDoubled);
                // Another number means that an earlier guard caught the rider; -1 means that
                // nobody did.
                ASSERT_EQ(Ride(), house);
                // Taken after the catch, when the ride has already put away the zibbit from the
                // round before.
                const auto before = ZibbitsOnTheMap();
                ASSERT_TRUE(AwaitDraw());
                RunSeconds(3);  // time for a second draw, if there were one
                EXPECT_EQ(ZibbitsOnTheMap(), before + 1);
                EXPECT_EQ(Player().curZibbit->data->HouseSpawn, house);
                EXPECT_TRUE(Escape(house, 0.25f));
                ExpectAsleepAtItsPost(house);
            }
        }
    }
}

TEST_F(GuardTest, ASlowPhoneDoesNotLetTheFastestRidersThrough) {
    for (int house = 0; house < Layout::GuardHouseCount; ++house) {
        SetSpeed(LevelsMeantFor(house).back(), true);
        Hud().gauge.alwaysMaxBoxSpeed = true;
        Player().playerAction->TestMoveBox();
        // At 30 frames a second a fast box covers more ground in a frame: at 30 metres a second, a
        // whole metre. The guard must not be jumped over between two frames. 600 frames allow 20
        // s.
        for (int frame = 0; frame < 600 && !Player().isCaughtByNpc; ++frame) runtime.RunFrame(1.0f / 30);
        EXPECT_TRUE(Lodge(house).curNpc->isHoldingPlayer) << house;
        Controller().RespawnPlayer();
        RunSeconds(0.5f);
    }
}

TEST_F(GuardTest, APlayerWhoDawdlesIsHitAndTheGuardWakesForTheNextRide) {
    // The second round shows that a guard which has struck and gone back to sleep can still catch.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Ride(), 0);
        ASSERT_TRUE(AwaitDraw());
        EXPECT_FALSE(Escape(0, 5));
        EXPECT_TRUE(IsNear(Player().transform().position(), Layout::Spawn.position, 0.5f));
        EXPECT_FALSE(Ui().warningPanel->isBlinking());
        ExpectAsleepAtItsPost(0);
    }
}

TEST_F(GuardTest, ACatchOnTheDoorstepDrawsOnceAndDropsWhatWasCarried) {
    // Counted before zibbit 400 is handed out, so a final count of one more proves both that it
    // was dropped and that a single new one was drawn.
    const auto before = ZibbitsOnTheMap();
    Player().playerAction->SpawnRatingZibbitForPlayer(ZibbitType{400});
    Player().Teleport(Lodge(3).transform().TransformPoint({0, 0.1f, 0.2f}));
    ASSERT_TRUE(RunUntil([] { return Player().isCaughtByNpc; }, 2));
    // In the house's own space the player was put at z 0.2, so a negative z places the guard on
    // the other side of the house's origin.
    EXPECT_LT(Lodge(3).transform().InverseTransformPoint(Lodge(3).curNpc->transform().position()).z, 0);
    ASSERT_TRUE(AwaitDraw());
    RunSeconds(6);
    EXPECT_EQ(Player().curZibbit->data->HouseSpawn, 3);
    EXPECT_EQ(ZibbitsOnTheMap(), before + 1);
}

TEST_F(GuardTest, AnEmptyDrawLetsThePlayerGo) {
    ASSERT_EQ(Ride(), 0);
    // Changed after the catch, because Ride reads this number to tell whose guard it was.
    Lodge(0).idHouse = 99;  // no zibbit lives there
    ASSERT_TRUE(RunUntil([] { return !Player().isCaughtByNpc; }, 12));
    EXPECT_FALSE(Player().isTransformed);
    EXPECT_TRUE(Player().playerAnimation->object().IsActive());
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
}

TEST_F(GuardTest, ARespawnAtAnyMomentCallsTheDrawOff) {
    // The delays fall at different points between the catch and the end of the draw.
    for (const float delay : {0.1f, 2.0f, 4.5f}) {
        ASSERT_EQ(Ride(), 0) << delay;
        RunSeconds(delay);
        Controller().RespawnPlayer();
        // This waits out the full 12 s, so a draw that was merely late would still be noticed.
        EXPECT_FALSE(AwaitDraw()) << delay;
        EXPECT_TRUE(IsNear(Player().transform().position(), Layout::Spawn.position, 0.5f));
        ExpectAsleepAtItsPost(0);
    }
}

class FendlyBotTest : public FendlySceneTest {
protected:
    FendlyBotTest() { Open(Mode()); }

    static auto Hoard(const fyBotController& bot) {
        // A slot can refer to a zibbit that is switched off, so both the reference and the object
        // are checked.
        return std::ranges::count_if(bot.botHouse->allSLot,
                                     [](const auto& slot) { return slot->curBr && slot->curBr->object().IsActive(); });
    }

    void Slap(fyBotController& bot, Ormund::WeaponType weapon) {
        // The blow itself carries no weapon, so the one on the player's button is set first.
        Hud().buttonWeapon->weaponType = weapon;
        // The attacker stands one metre ahead along z, which makes the throw go towards lower z.
        bot.botAction->TakeDamage(NewObject("Attacker", bot.transform().position() + Axis::Forward), true);
    }
};

TEST_F(FendlyBotTest, LeftAloneForTenMinutesAllFourKeepBringingZibbitsHome) {
    ASSERT_EQ(Bots().size(), 4u);
    std::array<long, 4> hoards{};
    for (int i = 0; i < 4; ++i) hoards[i] = Hoard(*Bots()[i]);
    for (int stretch = 0; stretch < 3; ++stretch) {
        RunSeconds(200);
        for (int i = 0; i < 4; ++i) {
            const long now = Hoard(*Bots()[i]);
            // Compared with the stretch before and not with the start, so a rival that gets stuck
            // after a good beginning fails too.
            EXPECT_GT(now, std::exchange(hoards[i], now)) << "rival " << i << " in " << Bots()[i]->currentStateName();
        }
    }
}

TEST_F(FendlyBotTest, ASlapThrowsACarrierWhoThenCarriesOn) {
    fyBotController& bot = *Bots().front();
    ASSERT_TRUE(RunUntil([&] { return bot.botAction->isBoxMoving; }, 120));
    Slap(bot, Ormund::WeaponType::CosmicSlap);
    EXPECT_FALSE(bot.botAction->IsHitAttack()) << "a box cannot be hit";

    // Waits until the rival carries its zibbit and is well down the road, so that it can get home
    // in the time allowed below.
    ASSERT_TRUE(RunUntil([&] { return bot.curZibbit && bot.transform().position().z < 15; }, 90));
    Slap(bot, Ormund::WeaponType::None);
    EXPECT_FALSE(bot.botAction->IsHitAttack());
    // Noted after the blow without a weapon, which must change nothing, and just before the one
    // that throws.
    const auto hoard = Hoard(bot);
    const Vec3 start = bot.transform().position();
    Slap(bot, Ormund::WeaponType::CosmicSlap);
    RunSeconds(2);
    EXPECT_NEAR(bot.transform().position().z, start.z - 13, 0.5f);
    // One more zibbit at home shows that the throw did not cost the rival its load.
    EXPECT_TRUE(RunUntil([&] { return Hoard(bot) == hoard + 1; }, 12));
}

TEST_F(FendlyBotTest, ARideThatLeadsToNoHouseShowsTheRivalAgain) {
    fyBotController& bot = *Bots().front();
    // With no guard's house left to end it in a catch, the ride has to finish by itself.
    Controller().houseNpcManager->allHouseNpcs.clear();
    ASSERT_TRUE(RunUntil([&] { return bot.botAction->isBoxMoving; }, 120));
    EXPECT_FALSE(bot.botAnimation->object().IsActive());
    ASSERT_TRUE(RunUntil([&] { return !bot.botAction->isBoxMoving; }, 11));
    EXPECT_TRUE(bot.botAnimation->object().IsActive());
}

TEST_F(FendlyBotTest, AnAttackKnocksThePlayerBackAndIsGivenUpOnOneOutOfReach) {
    fyBotController& bot = *Bots().front();
    // The target is chosen before the attack state is entered, since that state chases it.
    bot.TargetPlayer();
    bot.ChangeState(bot.attackState);
    EXPECT_TRUE(RunUntil([] { return Player().playerAction->isKnockBacking(); }, 15));

    // Three metres aside but six up: close on the map, yet never within reach on foot. The rival
    // must give up instead of chasing for good.
    bot.target = NewObject("Upstairs", bot.transform().position() + Vec3{3, 6, 0});
    bot.ChangeState(bot.attackState);
    EXPECT_TRUE(RunUntil([&] { return bot.currentState() != bot.attackState; }, 5));
}

}  // namespace
}  // namespace Fendly
