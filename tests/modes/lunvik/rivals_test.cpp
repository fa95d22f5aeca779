#include "tests/modes/lunvik/world_test.h"

namespace Lunvik {
namespace {

/// Ten minutes alone, on several seeds: every rival keeps locking, catching and robbing, and none stands in one state
/// for long.
class LunvikRivalsAloneTest : public LunvikWorldTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        SeedRandom(GetParam());
        LunvikWorldTest::SetUp();
    }
};

// Each rival locks its own door in the first five minutes and again in the last five; over the ten it sets off to rob
// a home and to catch a wild zibbit, and brings one home; between them they bring home both kinds. None is stuck:
// none stands on one spot for long, none carries a load outside a run for one, and only a run, which a heavy load may
// slow to a crawl, lasts long. How often each succeeds is left to the rivals' odds: three of them race for the same
// wild zibbits, a full home catches nothing, and a neighbour's door is locked most of the time.
TEST_P(LunvikRivalsAloneTest, EveryRivalKeepsLockingStealingAndCatching) {
    constexpr double MostOnOneSpot = 45;   // seconds within two metres: a Secret load crawls that far in half of it
    constexpr double MostInAnErrand = 60;  // seconds in a state that carries nothing: the map is crossed in thirty
    const auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    ASSERT_EQ(bots.size(), 3u);
    struct Record {
        std::array<int, 2> locks{};  // in each half
        int robberies = 0, catchRuns = 0, caughtHome = 0, robbedHome = 0;
        std::string last;
        const IBotState* state = nullptr;
        double since = 0, longest = 0;  // in one state that is not a run
        std::string longestIn;
        Vec3 spot{};
        double onSpotSince = 0, longestOnSpot = 0;
        int framesLoadedOffRun = 0;
        bool open = false;
        Ref<ZibbitChar> carried;
    };
    std::vector<Record> records(bots.size());
    const double start = Time::Now();
    for (size_t index = 0; index < bots.size(); ++index) records[index].spot = bots[index]->transform().position();
    const auto isRun = [](const std::string& state) { return state == "BotCatchState" || state == "BotStealState"; };
    for (const double end = start + 600; Time::Now() < end;) {
        RunFrames();
        const double now = Time::Now();
        const size_t half = now - start < 300 ? 0 : 1;
        for (size_t index = 0; index < bots.size(); ++index) {
            const LvBotController& bot = *bots[index];
            const LvBotHome& home = *bot.myBotHome;
            auto& record = records[index];
            const std::string& state = bot.currentStateName;
            // The state that ended this frame is the one that did it: most choose again at once.
            if (record.open && !home.IsOpen() && record.last == "BotLockHomeState") ++record.locks[half];
            if (record.carried && record.carried != bot.curZibbit &&
                std::ranges::any_of(home.slotBots, [&](const auto& slot) {
                    return slot->isDroped && slot->curZibbitChar == record.carried;
                })) {
                record.caughtHome += record.last == "BotCatchState";
                record.robbedHome += record.last == "BotStealState";
            }
            record.open = home.IsOpen();
            record.carried = bot.curZibbit;
            if (state != record.last) {
                record.robberies += state == "BotStealState";
                record.catchRuns += state == "BotCatchState";
                record.last = state;
            }
            if (bot.currentState.get() != record.state) {
                record.state = bot.currentState.get();
                record.since = now;
            }
            if (!isRun(state) && now - record.since > record.longest) {
                record.longest = now - record.since;
                record.longestIn = state;
            }
            if (bot.curZibbit && !isRun(state)) ++record.framesLoadedOffRun;
            const Vec3 at = bot.transform().position();
            if (FlatDistance(at, record.spot) > 2) {
                record.spot = at;
                record.onSpotSince = now;
            }
            record.longestOnSpot = std::max(record.longestOnSpot, now - record.onSpotSince);
        }
    }
    int caughtHome = 0, robbedHome = 0;
    for (size_t index = 0; index < bots.size(); ++index) {
        const auto& record = records[index];
        EXPECT_GT(record.locks[0], 0) << "rival " << index;
        EXPECT_GT(record.locks[1], 0) << "rival " << index;
        EXPECT_GT(record.robberies, 0) << "rival " << index;
        EXPECT_GT(record.catchRuns, 0) << "rival " << index;
        EXPECT_GT(record.caughtHome + record.robbedHome, 0) << "rival " << index;
        EXPECT_LT(record.longest, MostInAnErrand) << "rival " << index << " stood in " << record.longestIn;
        EXPECT_LT(record.longestOnSpot, MostOnOneSpot) << "rival " << index << " stood still";
        EXPECT_EQ(record.framesLoadedOffRun, 0) << "rival " << index << " carried a load outside a run";
        caughtHome += record.caughtHome;
        robbedHome += record.robbedHome;
    }
    EXPECT_GT(caughtHome, 0);
    EXPECT_GT(robbedHome, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LunvikRivalsAloneTest, ::testing::Values(1u, 3u, 5u, 7u, 11u, 12u, 22u, 28u, 34u, 42u));

TEST_F(LunvikWorldTest, AThrownPlayerKeepsNoTargetAndARefusedGrabShowsNoDrop) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    LullGiants();
    player().Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.2f);
    ASSERT_EQ(action().zibbitChar, zibbit);
    ASSERT_TRUE(Hud().stealZibbitBtn->activeSelf());

    zibbit->isBeingCarried = true;  // a rival's hands got there first
    Hud().OnStealZibbit();
    EXPECT_FALSE(action().stealing);
    EXPECT_FALSE(Hud().dropZibbitBtn->activeSelf());
    zibbit->isBeingCarried = false;

    action().IsHit = true;  // out of reach by a throw, not a walk
    player().Teleport({0, Layout::FloorY, 10});
    RunSeconds(0.2f);
    EXPECT_FALSE(action().zibbitChar);
    EXPECT_FALSE(Hud().stealZibbitBtn->activeSelf());
}

TEST_F(LunvikWorldTest, TheStepsButtonSeatsALoadAsArrivalDoes) {
    SendRivalsAway();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    auto& slot = *home().slots[2];
    home().object().FindChild("Arrival")->SetActive(false);  // so that the step is the way in
    player().Teleport(slot.btnSlot->transform().position());
    RunSeconds(0.2f);
    ASSERT_TRUE(Hud().dropZibbitToSlotBtn->activeSelf());
    Hud().OnDropToSlot();
    EXPECT_TRUE(slot.isDroped);
    EXPECT_EQ(Store::GetInt("slot_zibbit_2", -1), static_cast<int>(zibbit->type));
    EXPECT_TRUE(profile().IsLvZibbitUnlocked(static_cast<int>(zibbit->type)));
}

TEST_F(LunvikWorldTest, WhatThePlayerTakesFromARivalHomeNoRivalTakesToo) {
    const auto slot = StandAtARivalSlot();
    ASSERT_TRUE(slot);
    ASSERT_TRUE(Hud().stealZibbitBotBtn->activeSelf());
    // A rival that claimed it first, while the player stood there, keeps it.
    slot->isBeingStolen = true;
    Hud().OnStealZibbitBot();
    EXPECT_FALSE(action().stealing);
    slot->isBeingStolen = false;

    Hud().OnStealZibbitBot();
    EXPECT_TRUE(action().StealZibbitBot);
    EXPECT_TRUE(slot->isBeingStolen);
    EXPECT_FALSE(slot->CanBeStolen());

    // A blow hands it back to its slot, and the slot can be robbed again.
    const auto taken = slot->curZibbitChar;
    action().KnockBack2(player().transform().position() + Vec3{0, 0, -1}, 10, 7, 1, false);
    EXPECT_FALSE(action().stealing);
    EXPECT_FALSE(slot->isBeingStolen);
    EXPECT_EQ(taken->object().parent().Get(), slot->pointZibbit.Get());
}

// A rival that walks out of the zone with a heavy catch walks at its own pace again, and the catch is its own: the
// sweep no longer takes it, and a blow no longer makes it drop it.
TEST_F(LunvikWorldTest, ARivalOutOfTheZoneWithItsCatchWalksFreely) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    ASSERT_TRUE(RunUntil([&] { return bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    bot.lvBotAction->isDisabled = true;  // no state of its own meanwhile
    ASSERT_FALSE(spawner().listZibbitChars.empty());
    const auto zibbit = spawner().listZibbitChars.back();
    bot.agent->Warp({0, Layout::FloorY, -10});
    RunFrames(3);
    ASSERT_TRUE(controller()._mapManager->zoneSteal->Contains(bot.transform()));
    bot.curZibbit = zibbit;
    bot.stealing = true;
    zibbit->isBeingCarried = true;
    zibbit->object().SetParent(bot.pointZibbit);
    bot.SetSpeed(0.04f * bot.orginalSpeed);
    bot.agent->Warp({0, Layout::FloorY, 10});
    RunFrames(3);
    EXPECT_TRUE(bot.stealedNotDrop);
    EXPECT_FLOAT_EQ(bot.agent->speed, bot.orginalSpeed);
    EXPECT_EQ(std::ranges::find(spawner().listZibbitChars, zibbit), spawner().listZibbitChars.end());
    EXPECT_FALSE(zibbit->outline->enabled());
}

// An actor put away inside the zone stays on the zone's list, as an old body does after a change of skin; a giant
// hunts it no more.
TEST_F(LunvikWorldTest, AGiantHuntsNoActorThatIsPutAway) {
    auto& boss = *controller()._mapManager->spawnBossManager->bosses.front();
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    ASSERT_TRUE(RunUntil([&] { return bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    bot.lvBotAction->isDisabled = true;
    ASSERT_TRUE(bot.agent->Warp(boss.transform().position() + Vec3{0, 0, 3}));
    RunFrames(3);
    ASSERT_TRUE(controller()._mapManager->zoneSteal->Contains(bot.transform()));
    boss.UpdateTarget();
    ASSERT_EQ(boss.target, Ref<Transform>(bot.transform()));

    bot.object().SetActive(false);
    RunFrames();
    EXPECT_TRUE(controller()._mapManager->zoneSteal->Contains(bot.transform()));
    boss.UpdateTarget();
    EXPECT_FALSE(boss.target);
}

// A throw that ends on top of the index's plinth, a patch of ground that leads nowhere, lands the rival beside it.
TEST_F(LunvikWorldTest, AThrownRivalLandsWhereItCanWalkHome) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    const Vec3 plinthTop = Layout::IndexStand.position + Vec3{-1, 0.6f, 0.5f};
    ASSERT_TRUE(Navigation::NearestPoint(plinthTop, 0.3f));
    ASSERT_FALSE(Navigation::CanReach(*Navigation::NearestPoint(plinthTop, 0.3f), bot.FlyPoint->position()));
    bot.transform().SetPosition(plinthTop);
    bot.LandOnMesh();
    RunFrames();
    const Vec3 landed = bot.transform().position();
    EXPECT_NEAR(landed.y, Layout::FloorY, 0.1f);
    EXPECT_LT(FlatDistance(landed, plinthTop), 6);
    EXPECT_TRUE(Navigation::CanReach(landed, bot.FlyPoint->position()));
}

// A thief whose way to the slot is cut off short of it takes nothing through the wall, and chooses again rather
// than standing there.
TEST_F(LunvikWorldTest, AThiefCutOffFromTheSlotChoosesAgain) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    LvBotHome* other = nullptr;
    for (const auto& home : controller()._mapManager->houseManager->listHomeBot) {
        if (home == bot.myBotHome) continue;
        home->OpenDoor();
        if (home->GetStealableSlot()) other = home.Get();
    }
    ASSERT_TRUE(other);
    ASSERT_TRUE(RunUntil([&] { return bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    bot.agent->Warp(*Navigation::NearestPoint(Layout::IndexStand.position + Vec3{-1, 0.6f, 0.5f}, 0.3f));
    RunFrames();
    // The second time it sets off from where the first way ended.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunUntil([&] { return !bot.isChangingState; }, 1));
        bot.targetHouseBot = *other;
        bot.targetHousePlayer = nullptr;
        const BotState steal = MakeStealState();
        bot.ChangeState(steal);
        ASSERT_EQ(bot.currentState, steal) << run;
        EXPECT_TRUE(RunUntil([&] { return bot.currentState != steal; }, 3)) << run;
        EXPECT_FALSE(bot.curZibbit) << run;
    }
}

// An attack with nobody to go for does not hold the rival: it chooses again on its next frame.
TEST_F(LunvikWorldTest, AnAttackWithNoTargetChoosesAgainAtOnce) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    ASSERT_TRUE(RunUntil([&] { return bot.agent && bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    bot.attackTarget = nullptr;
    bot.ChangeState(MakeAttackState());
    ASSERT_EQ(bot.currentStateName, "BotAttackState");
    RunFrames(2);
    EXPECT_NE(bot.currentStateName, "BotAttackState");
}

TEST_F(LunvikWorldTest, ARivalSentOutOfALockedHomeDropsAWildLoadAsWild) {
    const auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    auto& bot = *bots.front();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    bot.curZibbit = zibbit;
    bot.stealing = true;
    zibbit->isBeingCarried = true;
    zibbit->object().SetParent(bot.pointZibbit);
    bot.ForceExitHouse({0, Layout::FloorY, 15});
    EXPECT_FALSE(bot.curZibbit);
    EXPECT_FALSE(zibbit->isBeingCarried);
    EXPECT_FALSE(zibbit->object().parent().Get() == bot.pointZibbit.Get());
    EXPECT_TRUE(zibbit->triggerCollider->enabled());
    RunSeconds(0.3f);
    EXPECT_EQ(bot.currentStateName, "BotIdleState");
}

// A rival whose walker is gone is still put out of the home, and what it was taking goes back to its slot.
TEST_F(LunvikWorldTest, ARivalWithoutItsWalkerIsStillSentOut) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    ASSERT_TRUE(RunUntil([&] { return bot.agent && bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    const auto& homes = controller()._mapManager->houseManager->listHomeBot;
    const auto other = std::ranges::find_if(homes, [&](const auto& home) { return home != bot.myBotHome; });
    ASSERT_NE(other, homes.end());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>((*other)->GetStealableSlot()); }, 12));
    const auto from = (*other)->GetStealableSlot();
    const auto zibbit = from->curZibbitChar;
    from->isBeingStolen = true;
    bot.curZibbit = zibbit;
    zibbit->object().SetParent(bot.pointZibbit);
    bot.agent->Remove();
    RunFrames();
    ASSERT_FALSE(bot.agent);
    const Vec3 out{0, Layout::FloorY, 15};
    EXPECT_NO_THROW(bot.ForceExitHouse(out));
    EXPECT_LT(Length(bot.transform().position() - out), 0.01f);
    EXPECT_FALSE(bot.curZibbit);
    EXPECT_TRUE(from->isDroped);
    EXPECT_FALSE(from->isBeingStolen);
    EXPECT_EQ(from->curZibbitChar, zibbit);
    EXPECT_TRUE(zibbit->object().parent().Get() == from->pointZibbit.Get());
    RunSeconds(0.3f);
    EXPECT_EQ(bot.currentStateName, "BotIdleState");
}

// The tenth of a second before it idles again runs on the real clock: a stopped game clock does not hold it.
TEST_F(LunvikWorldTest, ARivalSentOutIdlesAgainOnTheRealClock) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    ASSERT_TRUE(RunUntil([&] { return bot.agent && bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    // A state that stands still, so only the send-out's own timer can end it.
    struct Standing final : IBotState {
        std::string_view Name() const override { return "Standing"; }
        void Enter(LvBotController&) override {}
    };
    const BotState sentOut = std::make_shared<Standing>();
    bot.currentState = sentOut;
    Time::SetScale(0);
    bot.ForceExitHouse({0, Layout::FloorY, 15});
    RunSeconds(0.3f);
    const BotState after = bot.currentState;
    const std::string state = bot.currentStateName;
    Time::SetScale(1);
    EXPECT_NE(after, sentOut);
    EXPECT_EQ(state, "BotIdleState");
}

// The sword throws a rival; the ice slap only stuns it, for longer.
TEST_F(LunvikWorldTest, ARivalReelsByThePlayersWeapon) {
    EXPECT_TRUE(LvBotAction::ReactionTo(WeaponType::Sword).thrown);
    EXPECT_FLOAT_EQ(LvBotAction::ReactionTo(WeaponType::IceSlap).stun, 3.5f);
    EXPECT_FALSE(LvBotAction::ReactionTo(WeaponType::IceSlap).thrown);
    EXPECT_FALSE(LvBotAction::ReactionTo(WeaponType::BearTrap).reacts);

    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    bot.lvBotAction->isDisabled = true;  // it stands still to be hit
    bot.StopRoutines();
    bot.agent->ResetPath();
    bot.agent->Stop();
    bot.agent->Warp({0, Layout::FloorY, 20});  // in the open, clear of the homes' locks
    LullGiants();
    const Vec3 at = bot.transform().position();
    player().Teleport(at + Vec3{0, 0, 1.2f});  // facing -z, as it spawned
    player().transform().SetRotation(Yaw(180));
    RunSeconds(0.2f);
    Hud().OnAttack();
    bool reeled = false;
    for (int frame = 0; frame < 90 && !reeled; ++frame) {
        RunFrames();
        reeled = bot.lvBotAction->isBeingKnockedBack;
    }
    EXPECT_TRUE(reeled);
    // The blow shows the effect of the weapon that struck, and no other.
    const auto& effects = bot.lvBotAction->fxHits;
    const auto sword = static_cast<std::size_t>(WeaponType::Sword);
    ASSERT_GT(effects.size(), sword);
    for (std::size_t index = 0; index < effects.size(); ++index) {
        if (effects[index]) EXPECT_EQ(effects[index]->activeSelf(), index == sword) << index;
    }
    RunSeconds(1.6f);
    EXPECT_GT(Length(bot.transform().position() - at), 5);
}

// A rival's blow comes from its weapon; a swing that has gone past the body's middle throws it away from the wielder,
// never in toward it.
TEST_F(LunvikWorldTest, ABlowComesFromTheWeaponAndNeverPullsTheBodyIn) {
    const Ref<Transform> wielder = NewObject("Rival", {0, 0, 0});
    auto& weapon = NewObject("Bat", {0, 1, 1}).Add<PlayerTakeDamage>();
    weapon.attackCollider = weapon.object().Add<BoxCollider>(Vec3{0.2f, 1, 0.2f}, Vec3{}).SetTrigger();
    weapon.rootTransform = wielder;
    struct Case {
        const char* name;
        Vec3 body;
        Vec3 from;  // the point that the body is thrown away from
    };
    const Vec3 weaponAt = weapon.transform().position();
    for (const auto& [name, body, from] : {
             Case{"in front, a little to the side", {0.8f, 0, 2}, weaponAt},
             Case{"past the middle", {0, 0, 0.6f}, Vec3{0, 0, 0}},
             Case{"on the weapon", {0, 0, 1}, Vec3{0, 0, 0}},
         }) {
        EXPECT_EQ(weapon.BlowFrom(body), from) << name;
        EXPECT_GT(Dot(Flat(body - weapon.BlowFrom(body)), Flat(body - wielder->position())), 0) << name;
    }
    weapon.rootTransform = nullptr;
    EXPECT_EQ(weapon.BlowFrom({0, 0, 0.6f}), weaponAt);

    // Thrown by a blow from that side, the player lands farther from it.
    SendRivalsAway();
    LullGiants();
    player().Teleport({0, Layout::FloorY, 20});
    RunSeconds(0.2f);
    const Vec3 start = player().transform().position();
    controller().TakeDamageFromEnemy(start + Vec3{-1, 1, 0});
    RunSeconds(1.2f);
    EXPECT_GT(player().transform().position().x - start.x, 3);
}

// On a ride a blow pushes the ride, and the rider reels on the seat: no pick-up until the hit clip has ended and a
// second has gone by, well after the push is over.
TEST_F(LunvikWorldTest, ABlowOnTheRideBlocksTheRiderUntilTheHitIsOver) {
    SendRivalsAway();
    LullGiants();
    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    auto& ride = *controller()._vehicleController;
    ride.Teleport({0, Layout::FloorY, 20});
    RunSeconds(0.2f);
    ASSERT_TRUE(action().CanInteract());
    action().KnockBack2(ride.transform().position() + Vec3{0, 0, 3}, 10, 7, 1, false);
    EXPECT_TRUE(action().IsHit);
    EXPECT_TRUE(ride.IsHit);
    RunSeconds(ride.knockbackDuration + 0.1f);
    EXPECT_FALSE(ride.IsHit);
    EXPECT_TRUE(action().IsHit);
    EXPECT_FALSE(action().CanInteract());
    float waited = ride.knockbackDuration + 0.1f;
    while (action().IsHit && waited < 6) {
        RunFrames();
        waited += Time::Delta();
    }
    EXPECT_FALSE(action().IsHit);
    EXPECT_GT(waited, 1);
    EXPECT_TRUE(action().CanInteract());
    controller().ExitVehicle();
}

// Where the figure is hidden no hit clip plays, and no end of one comes: the rider gets control back all the same, a
// second after the push.
TEST_F(LunvikWorldTest, AHiddenRiderStillGetsControlBackAfterABlow) {
    SendRivalsAway();
    LullGiants();
    player().SetInfoIOS(true);
    RunFrames(2);
    ASSERT_FALSE(player().character->object().IsActive());
    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    auto& ride = *controller()._vehicleController;
    ride.Teleport({0, Layout::FloorY, 20});
    RunSeconds(0.2f);
    action().KnockBack2(ride.transform().position() + Vec3{0, 0, 3}, 10, 7, 1, false);
    ASSERT_TRUE(action().IsHit);
    RunSeconds(ride.knockbackDuration + 0.5f);
    EXPECT_TRUE(action().IsHit);
    EXPECT_TRUE(RunUntil([&] { return !action().IsHit; }, 1));
    EXPECT_TRUE(action().CanInteract());
    controller().ExitVehicle();
    RunFrames();
    const Vec3 before = player().transform().position();
    const auto stick = Joystick::Named("Move");
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunSeconds(0.5f);
    Input::Device::FingerUp(4, stick->RestPixel());
    EXPECT_GT(FlatDistance(player().transform().position(), before), 1);
}

// Taking a zibbit out of a road house's slot walks at its own speed, not at the carry's cut.
TEST_F(LunvikWorldTest, TakingFromARoadHouseWalksAtItsOwnSpeed) {
    player().config.MoveSpeed = 8;
    player().MoveSpeedZibbit = 5;
    EXPECT_FLOAT_EQ(player().BaseSpeed(), 8);
    action()._stealZibbitMonster = NewObject("RoadZibbit").Add<ZibbitMonster>();
    EXPECT_FLOAT_EQ(player().BaseSpeed(), 5);
    SendRivalsAway();
    LullGiants();
    player().Teleport({0, Layout::FloorY, 20});
    const auto stick = Joystick::Named("Move");
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunSeconds(1.5f);
    EXPECT_NEAR(player().speed, 5, 0.05f);
    action()._stealZibbitMonster = nullptr;
    RunSeconds(1.5f);
    EXPECT_NEAR(player().speed, 8, 0.05f);
    Input::Device::FingerUp(4, stick->RestPixel());
}

// The mode's own sounds follow the switches that the player flips: silent while sound is off.
TEST_F(LunvikWorldTest, TheModesOwnSoundsFollowTheSettings) {
    const auto audio = AudioManager::Instance();
    ASSERT_TRUE(audio && audio->_audioSource);
    auto& settings = Hub().settingData;
    ASSERT_TRUE(settings.IsSoundOn && settings.IsMusicOn);
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 1);
    settings.ChangeSound();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 0);
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 1);
    settings.ChangeMusic();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 0);
    settings.ChangeSound();
    settings.ChangeMusic();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 1);
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 1);
    audio->PlaySound(SoundType::boosterFreeze);
    EXPECT_TRUE(audio->_audioSource->IsPlaying());

    // The mode's own switches, by the speaker beside the settings, silence it too; either switch off is silence.
    auto& own = GameManager02::Instance()->settingData;
    own.ChangeSound();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 0);
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 1);
    own.ChangeMusic();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 0);
    settings.ChangeSound();  // the hub's off as well: still silent
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 0);
    own.ChangeSound();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 0) << "the hub's switch is still off";
    settings.ChangeSound();
    own.ChangeMusic();
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Sound), 1);
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 1);
}

// A rival that the player's blow throws onto the index's plinth, a patch of ground that leads nowhere, lands beside it,
// where it can walk home.
TEST_F(LunvikWorldTest, ARivalThrownOntoThePlinthLandsWhereItCanWalkHome) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    const float push = bot.lvBotAction->knockbackDistance;
    const Vec3 plinth = Layout::IndexStand.position + Vec3{-1, 0, 0.5f};
    bot.lvBotAction->isDisabled = true;
    bot.StopRoutines();
    bot.agent->ResetPath();
    bot.agent->Stop();
    bot.agent->Warp(plinth - Vec3{push, 0, 0});
    LullGiants();
    RunFrames();
    const Ref<Transform> attacker = NewObject("Attacker", bot.transform().position() + Vec3{-2, 0, 0});
    bot.lvBotAction->TakeDamage(attacker, true);
    RunSeconds(bot.lvBotAction->knockbackDuration + 0.3f);
    const Vec3 landed = bot.transform().position();
    EXPECT_NEAR(landed.y, Layout::FloorY, 0.1f);
    EXPECT_LT(FlatDistance(landed, plinth), 6);
    const auto ground = Navigation::NearestPoint(landed, 0.3f);
    ASSERT_TRUE(ground);
    EXPECT_TRUE(Navigation::CanReach(*ground, bot.FlyPoint->position()));
}

}  // namespace
}  // namespace Lunvik
