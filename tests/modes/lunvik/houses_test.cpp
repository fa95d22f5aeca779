/*
 * Drives the houses of the road mode, their timed locks, and the rivals that carry zibbits between
 * them, on a small house built by hand. The fixture opens the mode, puts the listed bots of its
 * map to sleep and adds a house with the player's house id; a test then adds zibbits, rivals or a
 * second house and lets simulated time pass with RunFrames and RunSeconds. A theft moves a zibbit
 * from a Slot to the hands of a BotAction and on to another Slot, so checks look at both ends: the
 * slot's state and zibbit, and the zibbit's own slot. Some tests call the hands directly, others
 * give BotController a behaviour tree and let it run. Tuning, profile and HUD are reached through
 * the mode's shared objects, and what a test sets there holds for the steps after it.
 */
#include "core/utils/time_utils.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "hub/kit/warning_panel.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "modes/lunvik/world/tree_bots/bot_tasks.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

/// A house of the road mode's kind, far from the map: two floors of three slots, each floor with its free and its
/// video lock.
class LunvikHousesTest : public Common::ModeTest {
protected:
    static constexpr Vec3 Yard{500, 0, 0};

    void SetUp() override {
        // The base SetUp and the opening of the mode come first, because the controller, the map
        // and the tuning used below are reached through them.
        ModeTest::SetUp();
        Open(Mode());
        // With the map's own listed bots switched off, the rivals at work are those a test adds,
        // so nobody else empties a slot halfway through a check.
        for (const auto& bot : Controller()._mapManager->spawnBotManager->ListBot) bot->object().SetActive(false);
        // The id from the tuning is what makes this the player's house; tests that need a foreign
        // one use id 7.
        Build([&] { house = &AddHouse(GameManager02::Instance()->gameConfig.playerHouseId); });
        RunFrames();
    }

    // Wires by hand the links between house, floors, slots and locks. The calls here are made
    // inside Build, so the links stand before the next frame runs.
    House& AddHouse(int id, Vec3 at = Yard) {
        Object& root = NewObject("RoadHouse", at);
        auto& built = root.Add<House>();
        built.houseID = id;
        Object& inside = root.AddChild("Inside", {0, 0, -20});
        // The trigger lies 20 behind the root, away from the slots, so standing at a slot is not
        // the same as having entered the house. The magic key test teleports the player to this
        // very object.
        inside.Add<BoxCollider>(Vec3{6, 4, 6}, Vec3{0, 2, 0}).SetTrigger();
        built.raycastBotInHouse = inside.Add<RaycastBotInHouse>();
        built.raycastBotInHouse->houseParent = built;
        for (int level = 0; level < 2; ++level) {
            Object& floorObject = root.AddChild(fmt::format("Floor{}", level));
            auto& floor = floorObject.Add<FloorManager>();
            floor.floorType = level == 0 ? FloorType::Floor1 : FloorType::Floor2;
            // The upper floor starts shut, which leaves three usable slots until a test calls
            // SetUnlocked.
            floor.isUnlocked = level == 0;
            floor.houseDoor = floorObject.AddChild("Door").Add<HouseDoor>();
            for (int index = 0; index < 3; ++index) {
                // Slots stand at x 0, 4 and 8, with the upper floor's row 10 further along z. The
                // tests put a rival 2 in front of a slot to bring it within reach.
                Object& slotObject = floorObject.AddChild("Slot", {index * 4.0f, 0, level * 10.0f});
                auto& slot = slotObject.Add<Slot>();
                slot._zibbitPos = slotObject.AddChild("At");
                slot._button = slotObject.AddChild("Button", {0, 0, 2});
                slot._house = built;
                slot._slotID = 2 - index;  // the last in the list has the smallest id
                slot.moneyTxt = slotObject.AddChild("Money").Add<WorldText>("");
                floor.floorSlots.emplace_back(slot);
            }
            // Makes the free lock first and the video lock second; the flag picks both the kind of
            // lock and the field of the floor that gets it.
            for (const bool reward : {false, true}) {
                Object& pad = floorObject.AddChild(reward ? "VideoLock" : "FreeLock");
                auto& lock = pad.Add<LockBase>();
                lock.isLockReward = reward;
                lock.lockHouseTimerTxt = pad.AddChild("Time").Add<WorldText>("");
                lock.keyObject = pad.AddChild("Key");
                (reward ? floor.lockBaseReward : floor.lockBase) = lock;
            }
            built.floors[level] = floor;
        }
        return built;
    }

    ZibbitMonster& AddZibbit(ZibbitType type) {
        auto& zibbit = NewObject("Zibbit", Yard).Add<ZibbitMonster>();
        zibbit.zibbitType = type;
        // The table row is dereferenced unchecked, so the type asked for must have a row. Earnings
        // and the warning text are later compared with this row's Money and Name.
        zibbit.rawZibbit = *GameManager02::Instance()->tables.rawZibbitData.Find(type);
        return zibbit;
    }

    /// A bare rival of the tree bots: its controller and its hands, bound to each other.
    BotController& AddRival(Vec3 at) {
        // Both components sit on one body and need links in both directions: tests reach the hands
        // through the controller, and the hands refer back to their controller.
        Object& body = NewObject("TreeRival", at);
        auto& bot = body.Add<BotController>();
        auto& hands = body.Add<BotAction>();
        bot._botAction = hands;
        hands._BotController = bot;
        return bot;
    }

    // Seats a zibbit without the collection zone or a theft. It does not start the earning loop; a
    // test that wants money calls StartLoop itself.
    void Seat(Slot& slot, ZibbitMonster& zibbit) {
        slot.SetInfo(zibbit);
        slot.SetState(SlotState::Full);
    }

    FloorManager& floor(int level) { return *house->floors[level]; }
    pThirdPersonAction& action() { return Controller().PlayerAction(); }

    // Set in SetUp and valid for the length of one test. It points at a component of a scene
    // object, so the fixture does not delete it.
    House* house = nullptr;
};

TEST_F(LunvikHousesTest, TheFreeLockRunsAMinuteAndTheVideoLockFiveAndTheirEndOpensAll) {
    LockBase& free = *floor(0).lockBase;
    LockBase& video = *floor(0).lockBaseReward;
    // The expected lengths are those of the tuning as it stands, one minute and five.
    free.TextTimeLock();
    video.TextTimeLock();
    EXPECT_FLOAT_EQ(free.Duration(), 60);
    EXPECT_FLOAT_EQ(video.Duration(), 300);

    house->SetLockDoor();
    EXPECT_TRUE(free.IsLocked());
    EXPECT_FALSE(house->IsUnlocked());
    EXPECT_TRUE(floor(0).houseDoor->object().activeSelf());
    // The extra 0.05 keeps the reading away from the edge of a second: ten whole seconds have gone
    // from 60, which leaves 50.
    RunSeconds(10.05f);
    EXPECT_EQ(free.lockDuration, 50);

    // The video lock cuts the free countdown short and hides the free locks until its own end.
    house->SetLockDoorReward();
    EXPECT_FALSE(free.object().activeSelf());
    EXPECT_TRUE(video.IsLocked());
    RunSeconds(100);
    EXPECT_EQ(free.lockDuration, 50);  // stopped, and still marked until the reset
    EXPECT_TRUE(free.IsLocked());
    // With the 100 seconds before, 301 have passed, one more than the video lock's 300, so its end
    // must have come.
    RunSeconds(201);
    EXPECT_TRUE(house->IsUnlocked());
    EXPECT_TRUE(free.object().activeSelf());
    EXPECT_FALSE(floor(0).houseDoor->object().activeSelf());

    // Ready again: a running lock is not started twice.
    house->SetLockDoor();
    RunSeconds(5.05f);
    house->SetLockDoor();
    // The second SetLockDoor came at 55; had it started the countdown anew, this would read 60.
    EXPECT_EQ(free.lockDuration, 55);
}

TEST_F(LunvikHousesTest, AHouseSetUpTimesItsLocksByTheTuning) {
    auto& config = GameManager02::Instance()->gameConfig;
    // A copy, since auto drops the reference; without it the three changes below would stay in the
    // shared tuning.
    const auto kept = config;
    config.lockDurationSeconds = 10;
    config.rateLockNormal = 2;
    config.rateLockReward = 3;
    house->SetInfo("Home", true);
    // Put back before the checks, which also shows that SetInfo stored the durations: they still
    // follow the changed tuning although it is gone by now.
    config = kept;
    // The bonus is read from the house rather than assumed. If it were 5, the free lock would last
    // (5 + 10) * 2 = 30 seconds and the video lock (5 + 10) * 3 = 45.
    const float bonus = house->BonusLockTime();
    for (int level = 0; level < 2; ++level) {
        EXPECT_FLOAT_EQ(floor(level).lockBase->Duration(), (bonus + 10) * 2) << level;
        EXPECT_FLOAT_EQ(floor(level).lockBaseReward->Duration(), (bonus + 10) * 3) << level;
    }
    using TessarGame::Core::Runtime::Utils::TimeUtils::FormatTime;
    // The label shows whole seconds, so the product is cut to an integer before it is formatted,
    // as here.
    EXPECT_EQ(floor(0).lockBase->lockHouseTimerTxt->text(), FormatTime(static_cast<std::int64_t>((bonus + 10) * 2)));
}

TEST_F(LunvikHousesTest, AStolenZibbitTakesTheSmallestFreeIdAndEarnsAtItsRate) {
    auto& zibbit = AddZibbit(ZibbitType::TimCheese);
    // Puts the zibbit straight into the player's hands; entering the collection zone is then what
    // seats it and empties the hands.
    action()._stealZibbitMonster = zibbit;
    house->OnTriggerCollectionZone();
    Slot& seated = *floor(0).floorSlots[2];  // id 0
    EXPECT_EQ(seated._zibbitMonster, &zibbit);
    EXPECT_EQ(seated._state, SlotState::Full);
    EXPECT_EQ(zibbit.slot, &seated);
    EXPECT_FALSE(action()._stealZibbitMonster);

    const float rate = GameManager02::Instance()->PlayerProfile().GetRateGold();
    RunSeconds(3.05f);
    // The cast cuts the fraction off each second's pay before it is added up. With a rate of 1.5
    // and Money 5, a second pays 7 rather than 7.5, and three seconds pay 21, not 22.
    EXPECT_EQ(seated.money, 3 * static_cast<int>(rate * static_cast<float>(zibbit.rawZibbit.Money)));

    // A full lower floor with the upper shut refuses the next; with the upper open its smallest id takes it.
    for (const auto& slot : floor(0).floorSlots) slot->SetState(SlotState::Full);
    auto& next = AddZibbit(ZibbitType::TimCheese_Golden);
    action()._stealZibbitMonster = next;
    house->OnTriggerCollectionZone();
    // Refusal leaves the zibbit in the player's hands, so the same one can be offered again once
    // the upper floor is open.
    EXPECT_TRUE(action()._stealZibbitMonster);
    floor(1).SetUnlocked(true);
    house->OnTriggerCollectionZone();
    EXPECT_EQ(floor(1).floorSlots[2]->_zibbitMonster, &next);
}

TEST_F(LunvikHousesTest, ARivalCarriesAZibbitOffAndGivesItBackToItsSlot) {
    BotController& bot = AddRival(Yard + Vec3{0, 0, -6});
    BotAction& hands = *bot._botAction;
    Object& body = bot.object();
    // The carried zibbit hangs under this point, which is why IsWithin(body) tells whether the
    // rival has it.
    bot._zibbitPoint = body.AddChild("Carry", {0, 2, 0});
    RunFrames();

    Slot& slot = *floor(0).floorSlots[0];
    auto& zibbit = AddZibbit(ZibbitType::TimCheese);
    Seat(slot, zibbit);
    slot.StartLoop();
    // Two seconds of earning come first, so that the zero after the theft shows money being
    // cleared rather than money not yet made.
    RunSeconds(2.05f);
    // Taking leaves the slot in the Steal state instead of Empty, which keeps it for the zibbit
    // until that is given back or seated elsewhere.
    hands.StealZibbit(slot);
    EXPECT_EQ(slot._state, SlotState::Steal);
    EXPECT_EQ(slot.money, 0);
    EXPECT_TRUE(zibbit.object().IsWithin(body));
    EXPECT_EQ(hands._IdleId, static_cast<int>(PlayerAnimType::ZibbitHold));

    // Given back, as when the player's house locks with the rival inside: it earns again, from nothing.
    hands.RestoreStealSlot();
    EXPECT_EQ(slot._state, SlotState::Full);
    EXPECT_FALSE(zibbit.object().IsWithin(body));
    EXPECT_EQ(zibbit.slot, &slot);
    EXPECT_TRUE(slot.IsLooping());
    EXPECT_EQ(hands._IdleId, 0);
}

TEST_F(LunvikHousesTest, ATreeRivalReelsByThePlayersWeaponAndABulletAlwaysPushes) {
    BotController& bot = AddRival(Yard + Vec3{0, 0, -6});
    BotAction& hands = *bot._botAction;
    Object& body = bot.object();
    // The attacker stands at z -8 and the rival at -6, so a push away from the attacker goes
    // towards greater z.
    Object& attacker = NewObject("Attacker", Yard + Vec3{0, 0, -8});
    RunFrames();
    struct Case {
        WeaponType weapon;
        bool pushed;
    };
    // The outcome depends on the weapon held in the HUD at the time of the hit: of these three
    // only the sword moves the rival.
    for (const auto [weapon, pushed] :
         {Case{WeaponType::Sword, true}, Case{WeaponType::BearTrap, false}, Case{WeaponType::None, false}}) {
        Hud().weaponType = weapon;
        body.SetPosition(Yard + Vec3{0, 0, -6});
        // A hit that lands is still marked half a second later, as the check below shows, so the
        // mark is cleared by hand; otherwise one case would run into the next.
        hands._IsHit = false;
        bot.TakeDamage(attacker, true);
        RunSeconds(0.5f);
        EXPECT_NEAR(body.position().z, pushed ? -6 + bot.knockbackDistance : -6, 0.01f) << EnumName(weapon);
        EXPECT_EQ(hands._IsHit, pushed) << EnumName(weapon);
    }
    // A hit during a push is refused; a bullet pushes whatever the weapon.
    body.SetPosition(Yard + Vec3{0, 0, -6});
    // The last case above, with no weapon, left the rival unmarked, so this first bullet is
    // accepted.
    bot.TakeDamage2(attacker);
    RunSeconds(0.1f);
    bot.TakeDamage2(attacker);
    RunSeconds(0.5f);
    // One knockback distance and not two: the bullet at 0.1 seconds came during the first push and
    // added nothing.
    EXPECT_NEAR(body.position().z, -6 + bot.knockbackDistance, 0.01f);
    // The hit is also written to the blackboard, where the tasks of the rival's tree can read it.
    EXPECT_TRUE(bot._behaviorTree.blackboard.Get<bool>("IsHit"));
}

// Set up, a rival hides its frozen-floor effect, found among its children when it was not named, and its hit
// effects, and holds one of its weapons.
TEST_F(LunvikHousesTest, ATreeRivalSetUpHidesItsEffectsAndHoldsOneWeapon) {
    Object& body = NewObject("TreeRival", Yard + Vec3{0, 0, -6});
    // The effect lies two levels below the body, so a search of the direct children alone would
    // miss it.
    Object& ice = body.AddChild("Model").AddChild("Ice");
    ice.Add<IceFloorFx>();
    auto& bot = body.Add<BotController>();
    auto& hands = body.Add<BotAction>();
    bot._botAction = hands;
    hands._BotController = bot;
    for (int index = 0; index < 3; ++index) {
        bot._fxHits.push_back(body.AddChild("Hit"));
        bot._fxHit2.push_back(body.AddChild("Hit2"));
        bot._weapons.push_back(body.AddChild("Weapon"));
    }
    // The search for the effect happens in these frames, before SetInfo, which then has something
    // to hide.
    RunFrames();
    ASSERT_EQ(bot._IceFloorFx.Get(), &ice);
    bot.SetInfo(4, "Rival");
    EXPECT_EQ(bot._houseId, 4);
    EXPECT_FALSE(ice.activeSelf());
    for (const auto& fx : bot._fxHits) EXPECT_FALSE(fx->activeSelf());
    // Counts the weapons shown instead of naming one, as which of the three it holds is left open.
    EXPECT_EQ(std::ranges::count_if(bot._weapons, [](const auto& weapon) { return weapon->activeSelf(); }), 1);

    // The index goes to both lists alike, so they must be filled in step.
    bot.ActivateFxHit(1);
    EXPECT_TRUE(bot._fxHits[1]->activeSelf());
    EXPECT_TRUE(bot._fxHit2[1]->activeSelf());
    // The lists hold indexes 0 to 2. An index past the end lights nothing here but still puts out
    // the effect shown before.
    bot.ActivateFxHit(3);
    EXPECT_FALSE(bot._fxHits[1]->activeSelf());
}

// Picking up blends the carrying pose in over a fifth of a second; a rider of a carpet or a broom never walks.
TEST_F(LunvikHousesTest, ATreeRivalBlendsIntoItsPoseAndARiderOnACarpetDoesNotWalk) {
    BotController& bot = AddRival(Yard + Vec3{0, 0, -6});
    BotAction& hands = *bot._botAction;
    Object& body = bot.object();
    // An empty graph will do, since the test reads back two float parameters and no state.
    hands._Animator = body.AddChild("Model").Add<Animator>(std::make_shared<StateGraph>());
    RunFrames();
    hands.SetPlayerAnimationType(PlayerAnimType::ZibbitHold);
    RunFrames();
    // A pose set at once would read 1 already; a value above 0 and below a half catches the blend
    // on its way.
    const float first = hands._Animator->GetFloat("Blend_Idle_ID");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.5f);
    // A second is five times the length of the blend, so the moving pose must have arrived at its
    // end value as well.
    RunSeconds(1);
    EXPECT_NEAR(hands._Animator->GetFloat("Blend_Move_ID"), 1, 0.01f);

    // The vehicle stays bound in all three cases, so what decides about walking is the type and
    // not the presence of an object.
    bot._vehicle = NewObject("Carpet");
    for (const auto [ride, walks] : {std::pair{VehicleType::FlyingCarpet, false},
                                     std::pair{VehicleType::MagicBroom, false}, std::pair{VehicleType::None, true}}) {
        bot._vehicleType = ride;
        // Set again in each case because SetAnimation clears it for the two flying rides.
        hands._IsMove = true;
        hands.SetAnimation();
        EXPECT_EQ(hands._IsMove, walks) << EnumName(ride);
    }
}

// A rival's tree takes a zibbit from the player's house, warns the player, and seats it in its own house; a locked
// house turns it away before it takes anything.
TEST_F(LunvikHousesTest, ATreeRivalStealsIntoItsOwnHouseAndALockTurnsItAway) {
    House* own = nullptr;
    // The second house stands 60 to the side, out of the rival's reach from the player's house.
    // Its id 7 matches the _houseId given below, which is how the rival finds its home.
    Build([&] { own = &AddHouse(7, Yard + Vec3{60, 0, 0}); });
    BotController& bot = AddRival(floor(0).floorSlots[0]->transform().position() + Vec3{0, 0, -2});
    BotAction& hands = *bot._botAction;
    Object& body = bot.object();
    bot._houseId = 7;
    bot._zibbitPoint = body.AddChild("Carry", {0, 2, 0});
    RunFrames();
    Slot& slot = *floor(0).floorSlots[0];
    auto& zibbit = AddZibbit(ZibbitType::TimCheese);
    Seat(slot, zibbit);

    using namespace BotTasks;
    // Each plan is a new tree. In a sequence the way home begins only once the theft has
    // succeeded, so a theft turned away ends the plan with empty hands.
    const auto plan = [&] {
        auto root = Core::Bt::Make<Core::Bt::Sequence>(Core::Bt::Make<BotStealZibbit>(bot, *house),
                                                       Core::Bt::Make<BotStealZibbitToHouse>(bot));
        bot._behaviorTree.SetRoot(std::move(root));
    };
    house->SetLockDoor();
    plan();
    RunFrames(3);
    EXPECT_FALSE(hands._StealSlot);
    EXPECT_EQ(slot._state, SlotState::Full);

    // Opens the house at once, in place of waiting out its countdown; then a new plan may try the
    // same slot again.
    house->StopLockBase();
    house->SetUpHouseUnlock();
    house->SetLockFloor(false);
    plan();
    RunFrames();
    // Stops the test here if nothing was taken, as the rest follows the carried zibbit.
    ASSERT_EQ(hands._StealSlot, &slot);
    EXPECT_EQ(slot._state, SlotState::Steal);
    EXPECT_TRUE(zibbit.object().IsWithin(body));
    ASSERT_TRUE(Ui().warningPanel->warningText);
    EXPECT_EQ(Ui().warningPanel->warningText->text(), "Someone is stealing your " + zibbit.rawZibbit.Name);

    // Out of reach of its own house it keeps walking; at its slot it seats the zibbit there.
    RunFrames(3);
    EXPECT_EQ(hands._StealSlot, &slot);
    Slot& home = *own->floors[0]->floorSlots[0];
    body.SetPosition(home.transform().position() + Vec3{0, 0, -2});
    RunFrames(2);
    EXPECT_FALSE(hands._StealSlot);
    // The rival's home is filled from the first in the list, whose id is 2, while the player's
    // collection zone begins with id 0.
    EXPECT_EQ(home._zibbitMonster, &zibbit);
    EXPECT_EQ(home._state, SlotState::Full);
    EXPECT_EQ(zibbit.slot, &home);
    EXPECT_FALSE(zibbit.object().IsWithin(body));
    EXPECT_FALSE(slot._zibbitMonster);
    EXPECT_EQ(slot._state, SlotState::Empty);
    // A slot filled by a rival does not run the earning loop, unlike one in the player's house.
    EXPECT_FALSE(home.IsLooping());
}

// Two rivals of one house may choose the same free slot: the second to come seats its zibbit in another free slot,
// or gives it back when the floor has filled, and never puts it on a seated one.
TEST_F(LunvikHousesTest, AStolenZibbitWhoseSlotWasFilledMeanwhileTakesAnotherOrGoesBack) {
    House* own = nullptr;
    Build([&] { own = &AddHouse(7, Yard + Vec3{60, 0, 0}); });
    BotController& bot = AddRival(floor(0).floorSlots[0]->transform().position() + Vec3{0, 0, -2});
    BotAction& hands = *bot._botAction;
    Object& body = bot.object();
    bot._houseId = 7;
    bot._zibbitPoint = body.AddChild("Carry", {0, 2, 0});
    RunFrames();
    const auto& homeSlots = own->floors[0]->floorSlots;

    // The passes share one home. In the first, slot 0 is chosen and filled, so the zibbit goes to
    // slot 1; in the second, slot 2 alone is free, is chosen and filled, and the zibbit goes back.
    for (const bool floorFills : {false, true}) {
        SCOPED_TRACE(floorFills ? "the floor fills" : "one slot fills");
        Slot& slot = *floor(0).floorSlots[0];
        auto& stolen = AddZibbit(ZibbitType::TimCheese);
        Seat(slot, stolen);
        body.SetPosition(slot.transform().position() + Vec3{0, 0, -2});
        auto root = Core::Bt::Make<Core::Bt::Sequence>(Core::Bt::Make<BotTasks::BotStealZibbit>(bot, *house),
                                                       Core::Bt::Make<BotTasks::BotStealZibbitToHouse>(bot));
        bot._behaviorTree.SetRoot(std::move(root));
        RunFrames();
        ASSERT_EQ(hands._StealSlot, &slot);

        // The slot it chose fills by another way, as a housemate's purchase fills it; with the floor filling, so does
        // every other.
        for (const auto& home : homeSlots) {
            // Leaves taken slots alone, so zibbits seated in the first pass keep their places
            // through the second.
            if (home->_state != SlotState::Empty) continue;
            Seat(*home, AddZibbit(ZibbitType::PipiKiwi));
            if (!floorFills) break;
        }
        // Brings the rival within reach of slot 1, the next free one, or of slot 2, the one it
        // chose before the floor filled.
        body.SetPosition(homeSlots[floorFills ? 2 : 1]->transform().position() + Vec3{0, 0, -2});
        RunFrames(2);
        EXPECT_FALSE(hands._StealSlot);
        for (const auto& home : homeSlots) {
            // A zibbit names one slot, so two slots that claim the same one, or a zibbit put over
            // another, would show here.
            if (home->_zibbitMonster) EXPECT_EQ(home->_zibbitMonster->slot, home.Get());
        }
        if (floorFills) {
            EXPECT_EQ(slot._zibbitMonster, &stolen);
            EXPECT_EQ(slot._state, SlotState::Full);
            EXPECT_EQ(stolen.slot, &slot);
        } else {
            EXPECT_EQ(stolen.slot, homeSlots[1]);
            EXPECT_EQ(homeSlots[1]->_state, SlotState::Full);
            EXPECT_FALSE(slot._zibbitMonster);
        }
    }
}

TEST_F(LunvikHousesTest, AMagicKeyOpensALockedForeignHouseAndNotTheOwnOne) {
    House* foreign = nullptr;
    Build([&] { foreign = &AddHouse(7, Yard + Vec3{60, 0, 0}); });
    RunFrames();
    auto& player = Controller().Player();
    GameManager02::Instance()->PlayerProfile().boosterProfile.magicKey = 1;
    // The player's own house goes first and must stay shut although the key is held.
    for (House* subject : {house, foreign}) {
        subject->SetLockDoor();
        ASSERT_FALSE(subject->IsUnlocked());
        player.Teleport(subject->raycastBotInHouse->transform().position());
        RunSeconds(0.3f);
        EXPECT_EQ(subject->IsUnlocked(), subject == foreign) << subject->houseID;
        // A spot away from both triggers, so that the next teleport is a fresh entry.
        player.Teleport(Yard + Vec3{30, 0, 30});
        RunSeconds(0.3f);
    }
    EXPECT_EQ(GameManager02::Instance()->PlayerProfile().boosterProfile.magicKey, 1);  // not spent here
}

TEST(LunvikTreeRivalTest, APointAtTheEyeIsInsideTheViewAndTheConeIsHalfTheAngle) {
    // A zero direction has no angle of its own; reading it as 0 puts a target at the eye's own
    // place in the middle of the view.
    EXPECT_FLOAT_EQ(BotTasks::LookAround::AngleTo({0, 0, 1}, {}), 0);
    // The normalised direction has 0.7071 along the view, whose arc cosine is 45 degrees; the
    // tolerance covers float rounding.
    EXPECT_NEAR(BotTasks::LookAround::AngleTo({0, 0, 1}, Normalized(Vec3{1, 0, 1})), 45, 1e-3f);
    EXPECT_NEAR(BotTasks::LookAround::AngleTo({0, 0, 1}, {0, 0, -1}), 180, 1e-3f);
}

}  // namespace
}  // namespace Lunvik
