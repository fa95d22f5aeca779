/*
 * Watches the computer-run rivals, from ten minutes left to themselves down to single states
 * forced by hand. Most tests cut the level to one rival with empty hands, put it into a state and
 * step time around the moment when that state should end. What a rival carries must always be
 * either in its hands or wild again, whatever interrupts it. The last test leaves and re-enters
 * the mode through real button touches, to see that nothing of the rivals outlives the level.
 */
#include <set>

#include "app/modes.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "modes/vannoch/rivals/bot_behaviour.h"
#include "modes/vannoch/rivals/bot_carry.h"
#include "modes/vannoch/rivals/bot_controller.h"
#include "modes/vannoch/rivals/bot_spawner.h"
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {
namespace {

using Pavrel::AiState;

class VannochRivals : public VannochTest {
protected:
    // The four seconds give the spawner time to bring the rivals out; the list holds those active
    // at that moment.
    std::vector<Ref<BotController1>> EnterWithRivals() {
        Enter();
        RunSeconds(4);
        return Level().aiPlayerController->GetActiveBots();
    }

    /// One rival with empty hands and nobody to disturb it.
    BotController1& LoneRival() {
        const auto bots = EnterWithRivals();
        for (const auto& other : std::span(bots).subspan(1)) other->object().DestroyNow();
        // The rival may have picked something up in those four seconds, so its hands are emptied
        // before it is set down anew and made idle.
        bots[0]->carryController->DiscardCarriedItem();
        bots[0]->InitializeBot({0, 0, -15}, {});
        bots[0]->behaviour1->ChangeState(AiState::Idle);
        return *bots[0];
    }

    static ZibBitController& NewZibbit() {
        return *Pool().InstantiateZibbitMonster(EnumValues<ZibbitType>()[1], {0, 0, -12});
    }
};

TEST_F(VannochRivals, LeftAloneForTenMinutesEveryoneFetchesHidesAndComesBack) {
    const auto bots = EnterWithRivals();
    ASSERT_EQ(bots.size(), 8u);
    // Waves have to run, or no rival would have cause to hide or die, and both states are demanded
    // at the end.
    Level().tsunamSpawnController->StartSpawning();
    // The count of giving-up lines at the end is read from the log, so it must be on.
    Log::SetEnabled(true);
    const LogCapture log;
    // What is remembered of one rival from second to second. Its index is the same as that of the
    // rival in the list.
    struct Diary {
        std::set<AiState> states;
        Vec3 lastPlace;
        int secondsStill = 0;
        int lastFetch = 0;
    };
    std::vector<Diary> diaries(bots.size());
    for (int second = 0; second < 600; ++second) {
        RunSeconds(1);
        for (std::size_t i = 0; i < bots.size(); ++i) {
            Diary& diary = diaries[i];
            const Vec3 place = bots[i]->transform().position();
            diary.states.insert(bots[i]->AiState);
            // The exchange stores the new place and hands back the old one, so the distance is
            // that of the last second. Less than 0.1 counts as standing still, and any real step
            // sets the count back to 0.
            diary.secondsStill =
                Distance(place, std::exchange(diary.lastPlace, place)) < 0.1f ? diary.secondsStill + 1 : 0;
            // Refreshed for as long as something is carried, so the limit of 240 seconds applies
            // to the time with empty hands.
            if (bots[i]->carryController->IsCarrying()) diary.lastFetch = second;
            ASSERT_LT(diary.secondsStill, 40) << "stuck in " << EnumName(bots[i]->AiState);
            ASSERT_LT(second - diary.lastFetch, 240) << "has stopped fetching";
            ASSERT_GT(place.y, -5) << "fell out of the map";
        }
    }
    const auto gaveUp = [](const std::string& line) { return line.find("quá lâu") != std::string::npos; };
    // At most four such lines are allowed for all rivals together over the ten minutes.
    EXPECT_LE(std::ranges::count_if(log.lines, gaveUp), 4) << "the way home or to the shop is too long";
    for (const Diary& diary : diaries)
        EXPECT_TRUE(diary.states.contains(AiState::FindHideSpot) && diary.states.contains(AiState::Die));
}

TEST_F(VannochRivals, EachSlapStunsForItsOwnTimeAndTheRivalWalksOn) {
    BotController1& bot = LoneRival();
    const std::pair<EffectType, float> stuns[] = {{EffectType::Normal, 3},     {EffectType::FreezeHit, 2},
                                                  {EffectType::EnergyPull, 3}, {EffectType::BlackHolePull, 6},
                                                  {EffectType::NukeStun, 6},   {EffectType::Hit_White, 0.5f}};
    for (const auto& [effect, seconds] : stuns) {
        SCOPED_TRACE(EnumName(effect));
        bot.TakeDamage(effect);
        // Each stun is checked 0.1 seconds before and after its end: Hit_White must still hold at
        // 0.4 seconds and be over at 0.6.
        RunSeconds(seconds - 0.1f);
        EXPECT_EQ(bot.AiState, AiState::GotHit);
        RunSeconds(0.2f);
        EXPECT_NE(bot.AiState, AiState::GotHit);
        EXPECT_TRUE(bot.CanWalk());
    }
}

TEST_F(VannochRivals, NeitherTheHideTimerNorASlapPullsARivalOutOfDeath) {
    BotController1& bot = LoneRival();
    ZibBitController& load = NewZibbit();
    bot.carryController->CarryZibBit(load);
    // Starts the hide timer just before the hit, so that it runs out while the rival is dead.
    bot.WaitAndReturn();
    bot.TakeTsunamiHit();
    RunSeconds(2.1f);
    bot.TakeDamage(EffectType::FreezeHit);
    // 2.1 + 2.8 seconds bring the check to 4.9 after the hit with the rival dead throughout, the
    // slap notwithstanding. With 0.3 more, at 5.2, it must be up and able to walk.
    for (int check = 0; check < 28; ++check) {
        RunSeconds(0.1f);
        ASSERT_EQ(bot.AiState, AiState::Die);
    }
    EXPECT_TRUE(load.IsWild() && !bot.carryController->IsCarrying());
    RunSeconds(0.3f);
    EXPECT_TRUE(!bot.isDead && bot.CanWalk());
}

TEST_F(VannochRivals, AWaveKillsACarryingRivalAtContactEvenStunnedAndItsLoadDropsThere) {
    BotController1& bot = LoneRival();
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned by a cosmic slap" : "walking");
        // The second round reuses the rival killed in the first, so place and state are set again.
        bot.InitializeBot({0, 0, -15}, {});
        bot.behaviour1->ChangeState(AiState::Idle);
        ZibBitController& load = NewZibbit();
        bot.carryController->CarryZibBit(load);
        if (stunned) {
            bot.TakeDamage(EffectType::BlackHolePull);
            // Half a second into a stun of six, so the wave meets a rival that is still stunned.
            RunSeconds(0.5f);
        }
        const Vec3 start = bot.transform().position();
        const auto wave = Pool().InstantiateEnemyController(EnemyType::Enemy12, start + Vec3{0, 0, 6});
        wave->Init(40, 1, start + Vec3{0, 0, -30});
        ASSERT_TRUE(RunUntil([&] { return bot.isDead; }, 1)) << "the wave kills at contact";
        EXPECT_EQ(bot.AiState, AiState::Die);
        EXPECT_TRUE(load.IsWild() && !bot.carryController->IsCarrying());
        // Leaves out the height, because the load falls after the drop and only the place on the
        // ground matters.
        const auto flat = [](Vec3 at) { return Vec3{at.x, 0, at.z}; };
        EXPECT_LT(Distance(flat(load.transform().position()), flat(start)), 1.5f) << "it drops where the wave struck";
        RunSeconds(3.2f);
        EXPECT_FALSE(bot.isDead);
        // Both go, so that the next round does not meet the old wave or find the old load lying
        // about.
        wave->object().DestroyNow();
        load.object().DestroyNow();
    }
}

TEST_F(VannochRivals, NoZibbitsAppearAroundADeadRival) {
    BotController1& bot = LoneRival();
    // Put far out along z and then killed. A spawner that still reckoned with it would place
    // zibbits beyond 200.
    bot.InitializeBot({0, 0, 302}, {});
    bot.Die();
    RunSeconds(2);
    for (const auto& zibbit : Level().zibBitSpawnController->GetActiveZibBits())
        EXPECT_LT(zibbit->transform().position().z, 200);
}

TEST_F(VannochRivals, AFirstGoalOfIdleIsEnteredAndEnds) {
    Enter();
    auto& bot = Level().aiPlayerController->bots[0].Instantiate();
    // The behaviour is built by hand, so that Idle is the first state it is ever given.
    bot.behaviour1 = std::make_unique<BotBehaviour1>(bot);
    bot.behaviour1->StartCalculating();
    bot.behaviour1->ChangeState(AiState::Idle);
    RunSeconds(10.1f);
    EXPECT_NE(bot.AiState, AiState::Idle);
}

TEST_F(VannochRivals, APickUpTakesOnlyAWildZibbitAndOnlyOne) {
    BotController1& bot = LoneRival();
    const auto tryToTake = [&](ZibBitController& zibbit) {
        // Going through Idle makes every try a fresh entry into PickUpZibBit, with the target
        // already in place by then.
        bot.behaviour1->ChangeState(AiState::Idle);
        bot.CurrentTargetZibBit = zibbit;
        bot.behaviour1->ChangeState(AiState::PickUpZibBit);
        RunSeconds(0.35f);
    };
    ZibBitController &expiring = NewZibbit(), &first = NewZibbit(), &second = NewZibbit();
    expiring.Expire();
    tryToTake(expiring);
    EXPECT_FALSE(bot.carryController->IsCarrying());
    tryToTake(first);
    EXPECT_TRUE(bot.carryController->IsCarrying());
    tryToTake(second);
    EXPECT_TRUE(second.IsWild());
    // Refusing the second one must also send the rival on its way home with the first.
    EXPECT_EQ(bot.AiState, AiState::TakeZibbitToSlot);
}

TEST_F(VannochRivals, AFullGroundFloorGivesUpOnlyItsCheapestZibbitAndOnlyForADearerOne) {
    BotController1& bot = LoneRival();
    Ref<Slot> cheapest;
    // Every active slot up to number 10 must hold a zibbit here, as its price is written without
    // asking. All get 20 and the last one found is then lowered to 10, so there is exactly one
    // cheapest.
    for (const Ref<Slot>& slot : bot.myHouse->aiSlots) {
        if (!slot->object().IsActive() || slot->_slotID > 10) continue;
        slot->_zibbitMonster->data.SellPrice = 20;
        cheapest = slot;
    }
    cheapest->_zibbitMonster->data.SellPrice = 10;
    ZibBitController& load = NewZibbit();
    bot.carryController->CarryZibBit(load);
    // An equal price is not enough: 10 against 10 finds no slot, while 15 against 10 does.
    load.data.SellPrice = 10;
    EXPECT_FALSE(bot.carryController->FindBestAvailableSlot());
    load.data.SellPrice = 15;
    bot.behaviour1->DecideNextGoal();
    for (int second = 0; second < 20 && bot.carryController->IsCarrying(); ++second) RunSeconds(1);
    EXPECT_EQ(cheapest->_zibbitMonster.Get(), &load);
}

TEST_F(VannochRivals, GoingHomeWhileRivalsWalkAndOneCarriesLeavesNothingOfThemRunning) {
    // Gives no point while the button is absent or cannot be touched, which lets the waits below
    // poll for a screen to be ready.
    const auto reach = [](std::string_view name) -> std::optional<Vec2> {
        for (const auto& shown : Inspection::Buttons()) {
            if (shown.button->object().name() == name) return Inspection::TouchPoint(shown.button->object());
        }
        return std::nullopt;
    };
    // Pressing and letting go are separate so that the release can fall in a chosen frame. A
    // failed assertion leaves only this lambda, not the test.
    const auto press = [&](std::string_view name) {
        const auto point = reach(name);
        ASSERT_TRUE(point) << name << " is out of reach";
        Input::Device::FingerDown(0, *point);
        RunFrames();
    };
    // Looks the button up again and needs it to be reachable still, so it may only follow a press
    // on the same one.
    const auto letGo = [&](std::string_view name) { Input::Device::FingerUp(0, *reach(name)); };
    // From start-up into the mode, home through the settings and in again from the mode list, as a player goes.
    Store::SetInt("I_C_C", 1);                // the first character is chosen
    Store::SetInt("Unlock_Game_Vannoch", 1);  // and the mode's video watched
    App::LaunchWith({Mode()});
    // Home is let go of in the frame in which the rivals' walks are up, and in the frames on either side.
    for (const int framesEarly : {1, 2, 3}) {
        SCOPED_TRACE(framesEarly);
        ASSERT_TRUE(RunUntil([&] { return Vh_GameController::Instance() && reach("Settings"); }, 30));
        RunSeconds(4);
        const auto bots = Level().aiPlayerController->GetActiveBots();
        ASSERT_FALSE(bots.empty());
        press("Settings");
        letGo("Settings");
        RunSeconds(1);
        // The open settings hold the world still, and the rivals with it, while the wait of their walks runs on real
        // time: five seconds from now.
        for (const auto& bot : bots) bot->behaviour1->ChangeState(AiState::Move);
        bots[0]->carryController->CarryZibBit(NewZibbit());
        // Stops one, two or three frames short of the five seconds, and the press on Home then
        // uses up frames of its own before the release.
        RunFrames(RoundToInt(5 / Time::FixedDelta) - framesEarly);
        // The level is cleaned up at once, and the rivals' memory goes at the end of that frame.
        press("Home");
        letGo("Home");
        ASSERT_TRUE(RunUntil([&] { return reach("Vannoch").has_value(); }, 10)) << "back in the mode list";
        // The references must have gone empty, which shows that the rivals were really destroyed
        // with their level.
        for (const auto& bot : bots) EXPECT_FALSE(bot);
        press("Vannoch");
        letGo("Vannoch");
    }
}

}  // namespace
}  // namespace Vannoch
