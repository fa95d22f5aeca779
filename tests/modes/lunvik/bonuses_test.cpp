/*
 * Covers what the Lunvik world hands out or sells: boosters, the snow shop, base upgrades, chests,
 * ride and pet stands, door locks and traps. Pure rules such as countdown texts and the chest draw
 * are called directly with numbers, while the rest runs in the open world, where the player is
 * teleported onto a pad and time is run. Most world tests first send the rivals away, and those
 * near the giants lull them, so that nobody disturbs the player. Progress is then read from the
 * profile, which the stands, panels and managers share.
 */
#include "tests/modes/lunvik/world_test.h"

namespace Lunvik {
namespace {

// Fractions are cut off, not rounded: 75.9 becomes 75 seconds, one minute and 15. There is no
// field for hours, so 3600 seconds read as 60 minutes.
TEST(LunvikBoosterTest, ACountdownReadsInMinutesAndSeconds) {
    EXPECT_EQ(BoosterManager::Countdown(75.9f), "01:15");
    EXPECT_EQ(BoosterManager::Countdown(3599), "59:59");
    EXPECT_EQ(BoosterManager::Countdown(3600), "60:00");
    EXPECT_EQ(BoosterManager::Countdown(0.4f), "00:00");
}

TEST_F(LunvikWorldTest, TheFreezeSlowsEveryRivalForItsSeconds) {
    const auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    const float walking = bots.front()->orginalSpeed;
    // SetFreezeAI gives the routine and Run starts it, so its effect is looked at 1.5 seconds
    // later.
    controller().boosterManager->Run(controller().boosterManager->SetFreezeAI());
    RunSeconds(1.5f);
    for (const auto& bot : bots) EXPECT_FLOAT_EQ(bot->speedFactor, 0.5f);
    EXPECT_FALSE(Hud().btnFreezeAI->interactable());
    RunSeconds(30);
    for (const auto& bot : bots) EXPECT_FLOAT_EQ(bot->speedFactor, 1);
    EXPECT_TRUE(Hud().btnFreezeAI->interactable());
    // Thawing must not leave a bot faster than it was; the small margin allows for float rounding.
    EXPECT_LE(bots.front()->agent->speed, walking + 1e-3f);
}

TEST(LunvikWinterTest, CountdownTexts) {
    // 125 seconds are 2 * 60 + 5, and both parts are padded to two digits.
    EXPECT_EQ(SmallChristmasTree::EventText(125), "Event starts in <color=#00FFFF>02:05</color>");
    EXPECT_EQ(ChristmasTreePanel::EndText(61), "End in: <color=#00FFFF>01:01</color>");
}

TEST_F(LunvikWorldTest, TheSnowShopCyclesItsSetsAndHandsAZibbitOnlyToFreeHands) {
    auto& shop = *Ui().snowShop;
    std::vector<int> shown;
    // The set is noted before each change, so four turns show the three sets and the return to the
    // first.
    for (int turn = 0; turn < 4; ++turn) {
        shown.push_back(shop.listCurrentData.front().ID);
        shop.SetDataShop();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));

    SlotChristmas* zibbitOffer = nullptr;
    for (const auto& slot : shop.slots) {
        // The row is read only where hasRow is set, since a slot may be without one.
        if (slot->hasRow && slot->rawChristmasShop.ShopChristmasType == ShopChristmasType::Zibbit)
            zibbitOffer = slot.Get();
    }
    ASSERT_TRUE(zibbitOffer);
    const int price = zibbitOffer->rawChristmasShop.Price;
    // Exactly the price, so a purchase that goes through leaves 0 and a second one could not be
    // paid.
    profile().snow = price;

    const auto wild = Wild(RarityType::Common);
    ASSERT_TRUE(wild);
    Grab(wild);
    zibbitOffer->ClickButtonBuy();
    EXPECT_EQ(profile().snow, price) << "hands full: nothing is paid";

    // Dropping the grabbed zibbit frees the hands, and the same click now pays and puts the bought
    // one in them.
    Hud().OnDrop();
    zibbitOffer->ClickButtonBuy();
    EXPECT_EQ(profile().snow, 0);
    EXPECT_TRUE(action().stealing);
    EXPECT_TRUE(action().StealedNotDrop);
    EXPECT_EQ(action().zibbitChar->type, zibbitOffer->rawChristmasShop.LVZibbitType);
    EXPECT_TRUE(zibbitOffer->isPurchased);
}

TEST_F(LunvikWorldTest, TheBaseUpgradeCountsThisLevelsNeedsOnly) {
    auto& panel = *Ui().upgradeBasePanel;
    // The local name hides the fixture's accessor, hence the explicit this.
    auto& profile = this->profile();
    profile.upgradeBaseLevelProfiles.houseLevel = 2;  // two zibbit needs and the gold
    profile.Gold = 10000;
    profile.AddZibbitInventory(ZibbitType::LiriliLarila);
    profile.AddZibbitInventory(ZibbitType::LiriliLarila);
    panel.SetInfo();
    panel.SetInfo();  // opening again builds the same board, not a second copy
    // Three needs, two of them met: one zibbit and the gold. 2 / 3 is 66.7 percent, cut to 66. The
    // second LiriliLarila does not stand in for the missing kind.
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 66);
    EXPECT_FALSE(panel.btnUpgrade->interactable());
    // Calls the handler directly, past the disabled button, so the handler has to check the needs
    // itself.
    panel.ClickUpgrade();
    EXPECT_EQ(profile.upgradeBaseLevelProfiles.houseLevel, 2);

    profile.AddZibbitInventory(ZibbitType::TimCheese);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    panel.ClickUpgrade();
    EXPECT_EQ(profile.upgradeBaseLevelProfiles.houseLevel, 3);
    // The upgrade costs 400 gold. The zibbits only have to be owned and are not used up, so both
    // LiriliLarila are still there.
    EXPECT_FLOAT_EQ(profile.Gold, 10000 - 400);
    EXPECT_EQ(std::ranges::count(profile.zibbitInventory.ids(), static_cast<int>(ZibbitType::LiriliLarila)), 2);
}

TEST_F(LunvikWorldTest, TheDebugActionFillsTheIndex) {
    const auto actions = Mode().debugActions;
    const auto unlockAll = std::ranges::find(actions, "UnlockAllLvZibbit", &DebugAction::name);
    ASSERT_NE(unlockAll, actions.end());
    unlockAll->run();
    EXPECT_EQ(std::ssize(profile().LvZibbitUnlock), LVZibbitCount);
    EXPECT_EQ(Hud().txtQuantityZibbit->text(), "324 / 324");

    // The order matters: X1Speed comes last and leaves the clock at normal speed.
    for (const auto& [name, scale] : {std::pair{"X3Speed", 3.0f}, std::pair{"X1Speed", 1.0f}}) {
        const auto speed = std::ranges::find(actions, name, &DebugAction::name);
        ASSERT_NE(speed, actions.end()) << name;
        speed->run();
        EXPECT_FLOAT_EQ(Time::Scale(), scale) << name;
    }

    const auto hideBreak = std::ranges::find(actions, "Is_Hide_AdsBreak", &DebugAction::name);
    ASSERT_NE(hideBreak, actions.end());
    auto& config = GameManager02::Instance()->gameConfig;
    ASSERT_FALSE(config.isHideAdsBreak);
    hideBreak->run();
    EXPECT_TRUE(config.isHideAdsBreak);
    // The action is a toggle, so the second run also puts the setting back.
    hideBreak->run();
    EXPECT_FALSE(config.isHideAdsBreak);

    const auto testShop = std::ranges::find(actions, "TestShop", &DebugAction::name);
    ASSERT_NE(testShop, actions.end());
    // The equipped skin alone does not change the character in use; the action has to carry it
    // over.
    profile().outfitProfile.skinEquip = CharacterType::Kitty;
    testShop->run();
    EXPECT_EQ(profile().CharacterUsing, CharacterType::Kitty);
}

TEST_F(LunvikWorldTest, EachWinterAfterTheFirstBringsTheNextSet) {
    auto& shop = *Ui().snowShop;
    ASSERT_TRUE(shop.event);
    EXPECT_EQ(shop.listCurrentData.front().ID, 1);
    // The first winter belongs to the set already on show; the change comes with the second.
    shop.event->onWinterStarts();
    EXPECT_EQ(shop.listCurrentData.front().ID, 1);
    shop.event->onWinterStarts();
    EXPECT_EQ(shop.listCurrentData.front().ID, 2);
}

TEST(LunvikChestTest, TheNextChestIsSilverFirstAndThenByWeight) {
    const auto row = [](ChestType type, int rate) { return RawTreasure{.ChestType = type, .DropRate = rate}; };
    // The weights lay the rows end to end: 60 for row 0, nothing for row 1, 30 for row 2 and 10
    // for row 3.
    const std::vector rows{row(ChestType::Wooden, 60), row(ChestType::Golden, 0), row(ChestType::Silver, 30),
                           row(ChestType::Silver, 10)};
    EXPECT_EQ(MiniEventManager::TotalDropRate(rows), 100);
    // A save that never opened a chest gets the first silver row, whatever is drawn.
    EXPECT_EQ(MiniEventManager::PickChest(rows, false, 0), &rows[2]);
    struct Case {
        int drawn;
        int row;
    };
    // Both edges of each stretch are tried: 0 to 59 falls in row 0, 60 to 89 in row 2 and 90 to 99
    // in row 3. Row 1 has no width and is never drawn.
    for (const auto [drawn, index] : {Case{0, 0}, Case{59, 0}, Case{60, 2}, Case{89, 2}, Case{90, 3}, Case{99, 3}})
        EXPECT_EQ(MiniEventManager::PickChest(rows, true, drawn), &rows[index]) << drawn;

    // Weights of zero or less add nothing, so the total is 0 and there is no row to choose; the
    // caller gets null, as it does for an empty table.
    const std::vector none{row(ChestType::Wooden, 0), row(ChestType::Golden, -5)};
    EXPECT_EQ(MiniEventManager::TotalDropRate(none), 0);
    EXPECT_EQ(MiniEventManager::PickChest(none, true, 0), nullptr);
    EXPECT_EQ(MiniEventManager::PickChest({}, false, 0), nullptr);
    EXPECT_EQ(MiniEventManager::ChestIndex(ChestType::None), -1);

    // The draw is asked only when the weights decide, and for their total.
    int asked = 0;
    // The counter shows whether the draw was asked at all. Its 95 lies past 60 + 30 = 90, so it
    // picks row 3.
    const auto draw = [&](int total) {
        ++asked;
        EXPECT_EQ(total, 100);
        return 95;
    };
    EXPECT_EQ(MiniEventManager::PickChest(rows, false, draw), &rows[2]);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(MiniEventManager::PickChest(rows, true, draw), &rows[3]);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(MiniEventManager::PickChest(none, true, draw), nullptr);
    EXPECT_EQ(asked, 1);
}

TEST_F(LunvikWorldTest, TheHomesLocksRunOneAtATimeAndTheLongerWins) {
    SendRivalsAway();
    Orl::Ads::AdManager::Instance()->OnFake(false, false, false, true);
    const auto pads = controller()._mapManager->object().FindAllInChildren<DoorLock>();
    ASSERT_EQ(pads.size(), 2u);
    // The pads are told apart by isAds, so the order in which they are found does not matter.
    DoorLock& free = pads[0]->isAds() ? *pads[1] : *pads[0];
    DoorLock& video = pads[0]->isAds() ? *pads[0] : *pads[1];
    EXPECT_FLOAT_EQ(free.time(), 60);
    EXPECT_FLOAT_EQ(video.time(), 300);
    int reported = 0;
    video.onVideoWatched = {&video, [&] { ++reported; }};
    // Steps on and goes back to the spawn place, so that a later call is a new step and the player
    // does not stay on the pad.
    const auto stepOn = [&](DoorLock& pad) {
        player().Teleport(pad.transform().position());
        RunSeconds(0.3f);
        player().Teleport(Layout::PlayerSpawn.position);
        RunSeconds(0.3f);
    };

    stepOn(free);
    EXPECT_FALSE(home().isOpen);
    EXPECT_TRUE(free.door->activeSelf());
    EXPECT_EQ(home().currentActiveLock, &free);
    EXPECT_EQ(free.txtCooldown().text(), "60s");
    RunSeconds(1);
    EXPECT_EQ(free.txtCooldown().text(), "59s");

    // The video's five minutes outlast the free minute: the free pad stops and hides until the video lock ends.
    stepOn(video);
    EXPECT_EQ(home().currentActiveLock, &video);
    EXPECT_FALSE(free.isCountingDown());
    EXPECT_FALSE(free.object().IsActive());
    EXPECT_TRUE(controller()._mapManager->object().IsActive());
    EXPECT_EQ(video.txtCooldown().text(), "300s");
    EXPECT_EQ(reported, 1);

    // ...and a free lock never cuts a longer one short.
    free.ActivateDoorLock(free);
    EXPECT_EQ(home().currentActiveLock, &video);
    EXPECT_FALSE(free.isCountingDown());

    // One second more than the video lock's 300. When it ends, the door opens, the free pad comes
    // back with its collider on, and both texts return to their defaults.
    RunSeconds(301);
    EXPECT_TRUE(home().isOpen);
    EXPECT_FALSE(video.door->activeSelf());
    EXPECT_EQ(home().currentActiveLock, nullptr);
    EXPECT_TRUE(free.object().IsActive());
    EXPECT_TRUE(free.sphereCollider->enabled());
    EXPECT_EQ(free.txtCooldown().text(), free.defaultText);
    EXPECT_EQ(video.txtCooldown().text(), video.defaultText);

    // Ready again: the free pad locks for its minute.
    stepOn(free);
    EXPECT_FALSE(home().isOpen);
    RunSeconds(60);
    EXPECT_TRUE(home().isOpen);
}

TEST_F(LunvikWorldTest, ARidePadCountsItsVideosAndGoesOnceTheRideIsHeld) {
    SendRivalsAway();
    const auto& rides = controller()._vehicleManager->vehicleOnMaps;
    ASSERT_EQ(rides.size(), 4u);
    VehicleVideoStand* dragon = nullptr;
    for (const auto& ride : rides) {
        EXPECT_TRUE(ride->stand->object().activeSelf()) << EnumName(ride->type);
        if (ride->type == VehicleType::BlackDragon) dragon = ride.Get();
    }
    ASSERT_TRUE(dragon);
    // For a ride the price is the number of videos. It must be more than 1, or the loop below
    // would have nothing to check.
    const int needed = GameManager02::Instance()->tables.rawVehicleData.Find(VehicleType::BlackDragon)->Price;
    ASSERT_GT(needed, 1);

    // Stops one video short: with a price of 3, the label reads 1/3 and 2/3, and the third video,
    // after the loop, gives the ride.
    for (int video = 1; video < needed; ++video) {
        dragon->stand->Grant();
        EXPECT_EQ(dragon->GetCurrentWatchedAdsCount(), video);
        EXPECT_TRUE(dragon->stand->object().activeSelf());
        EXPECT_EQ(dragon->stand->label->text(), fmt::format("BlackDragon\n{}/{}", video, needed));
    }
    dragon->stand->Grant();
    EXPECT_FALSE(dragon->stand->object().activeSelf());
    ASSERT_TRUE(controller()._vehicleController);
    EXPECT_EQ(controller()._vehicleController->vehicleType, static_cast<int>(VehicleType::BlackDragon));
    const auto& inventory = profile().inventoryProfile;
    EXPECT_NE(std::ranges::find(inventory.vehicleUnlocked, VehicleType::BlackDragon), inventory.vehicleUnlocked.end());

    // Held, its pad stays away at the next start; an unheld ride's pad is set up again.
    controller()._vehicleManager->Init();
    EXPECT_FALSE(dragon->stand->object().activeSelf());
    EXPECT_TRUE(rides.front()->stand->object().activeSelf());
}

TEST_F(LunvikWorldTest, APetStandPlaysOneVideoAStepAndStepOffEmptiesItsRingEvenStunned) {
    SendRivalsAway();
    LullGiants();
    Orl::Ads::AdManager::Instance()->OnFake(true, true, true, true);  // a video pays at once
    Ref<PetStand> pet;
    for (const auto& each : controller()._petManager->petOnMaps)
        if (each->stand->object().activeSelf() &&
            GameManager02::Instance()->tables.rawPetData.Find(each->type)->Price > 2)
            pet = each;
    ASSERT_TRUE(pet);
    auto& inventory = profile().inventoryProfile;
    // The test compares with this count, so it also holds for a pet that already has some videos.
    const int before = inventory.petInfoRewards[pet->type];
    const Vec3 on = pet->stand->transform().position();
    const Vec3 off = on + Vec3{8, 0, 0};

    player().Teleport(on);
    // Long enough for the ring to fill several times over if standing still could start it again.
    RunSeconds(6);
    EXPECT_EQ(inventory.petInfoRewards[pet->type], before + 1) << "standing still plays one video";
    EXPECT_FLOAT_EQ(pet->stand->progressReward->angle(), Common::ProgressRing::Empty);
    player().Teleport(off);
    RunSeconds(0.2f);
    player().Teleport(on);
    RunSeconds(1.5f);
    EXPECT_EQ(inventory.petInfoRewards[pet->type], before + 2) << "a new step, a new video";

    // Stunned on the stand, the player who steps off still stops and empties the ring.
    player().Teleport(off);
    RunSeconds(0.2f);
    player().Teleport(on);
    RunSeconds(0.4f);
    // The angle is below Empty while the ring is filling; without this check the ring could have
    // been empty all along.
    ASSERT_LT(pet->stand->progressReward->angle(), Common::ProgressRing::Empty);
    action().IsStunned = true;
    player().Teleport(off);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(pet->stand->progressReward->angle(), Common::ProgressRing::Empty);
    EXPECT_EQ(inventory.petInfoRewards[pet->type], before + 2);
    action().IsStunned = false;
}

TEST_F(LunvikWorldTest, ABlowInTheMiddleOfASwingEndsIt) {
    SendRivalsAway();
    const auto rack = player().character->object().Find<Shared::WeaponRack>();
    // Both the rack and its current weapon must exist before the fields behind them are read.
    ASSERT_TRUE(rack && rack->playerTakeDamage);
    // Every weapon that is held in the hand has its model there; traps are placed, not held.
    for (const WeaponType held : {WeaponType::BaseballBat, WeaponType::Lava, WeaponType::Sword}) {
        rack->SetActiveWeapon(held);
        ASSERT_TRUE(rack->playerTakeDamage) << EnumName(held);
        EXPECT_TRUE(rack->playerTakeDamage->object().activeSelf()) << EnumName(held);
    }
    for (const bool stunned : {false, true}) {
        action().SetAttack();
        // Sent by hand, the event switches the weapon's collider on. Since the clip's own end does
        // not come within the 0.1 seconds below, it must be the blow or the stun that switches it
        // off; otherwise the weapon would go on hitting after the swing.
        rack->OnClipEvent("TakeDamage");  // the swing's hit moment; its end never comes
        ASSERT_TRUE(rack->playerTakeDamage->attackCollider->enabled());
        if (stunned) {
            action().SetStun(0.5f);
        } else {
            // The blow comes from 2 units in front, the other way into the same clean-up.
            controller().TakeDamageFromEnemy(player().transform().position() + Vec3{0, 0, 2});
        }
        RunSeconds(0.1f);
        EXPECT_FALSE(rack->playerTakeDamage->attackCollider->enabled()) << stunned;
        EXPECT_FALSE(action().IsAttack || action().IsAttack2) << stunned;
    }
}

TEST_F(LunvikWorldTest, TheEndOfASwingSoundsTheAttack) {
    SendRivalsAway();
    std::vector<std::string> heard;
    Audio::Started().Add(&owner, [&](const AudioClip& clip) { heard.push_back(clip.name()); });
    action().SetAttack();
    // The click is heard at once, before a frame has run; the attack sound comes with the end of
    // the clip.
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    ASSERT_TRUE(RunUntil([&] { return !action().IsAttack; }, 3)) << "the swing's clip ends it";
    EXPECT_EQ(std::ranges::count(heard, "attack"), 1);
}

TEST_F(LunvikWorldTest, BoosterPickupsStopAtTheMostAndAFreezeShowsItsBurst) {
    SendRivalsAway();
    auto& boosters = *controller().boosterManager;
    auto& held = profile().boosterProfile;
    const int most = GameManager02::Instance()->gameConfig.boosterMax;
    const int places = controller()._posSpawnManager->FreeCount();
    // Two more than the limit are asked for. They must neither be counted nor take up a place.
    for (int placed = 0; placed < most + 2; ++placed) boosters.Spawn(BoosterType::Shield);
    // There have to be more places than the limit, or a lack of places could be what stopped the
    // pickups.
    ASSERT_GT(places, most);
    EXPECT_EQ(boosters.boosterCount, most);
    EXPECT_EQ(controller()._posSpawnManager->FreeCount(), places - most);

    // Using what one does not hold changes nothing.
    held.shield = held.magicKey = 0;
    boosters.UseShield();
    boosters.UseMagicKey();
    EXPECT_EQ(held.shield, 0);
    EXPECT_EQ(held.magicKey, 0);

    const auto nova = action()._energyNovaFx;
    ASSERT_TRUE(nova);
    EXPECT_FALSE(nova->activeSelf());
    // The road mode has a freeze event of the same name; its listeners never hear this mode's, nor this mode's
    // listeners the road mode's.
    struct RoadEar : Component {
        int heard = 0;
    };
    auto& road = Scenes::Current().Add("RoadEar").Add<RoadEar>();
    // The leading colons choose the global event. The plain name further down finds the one in
    // Lunvik, because this code stands inside that namespace.
    Listen<::UseFreezeBoosterEvent>(&road, [&road] { ++road.heard; });
    Raise(::UseFreezeBoosterEvent{});
    EXPECT_EQ(road.heard, 1);
    EXPECT_FALSE(nova->activeSelf());
    Raise(UseFreezeBoosterEvent{});
    EXPECT_EQ(road.heard, 1);
    EXPECT_TRUE(nova->activeSelf());
    // The burst switches itself off, without another event.
    RunSeconds(2.2f);
    EXPECT_FALSE(nova->activeSelf());
}

// Adds helpers that find the chest on show, count rewarded videos and walk the player into a
// chest. The chests and the panel belong to the map's event manager, so they are fetched from it
// on each call.
class LunvikChestWorldTest : public LunvikWorldTest {
protected:
    MiniEventManager& chests() { return *controller()._mapManager->miniEventManager; }
    TreasureChestPanel& panel() { return *chests().panel; }

    /// The map's chests are the giants' own kind.
    TreasureChestReward& Chest(int index) { return static_cast<TreasureChestReward&>(*chests().treasureChests[index]); }

    // Gives null while no chest is out, so it serves both as the condition to wait for and as the
    // way to get the chest.
    TreasureChestReward* Shown() {
        for (int index = 0; index < 3; ++index)
            if (Chest(index).object().activeSelf()) return &Chest(index);
        return nullptr;
    }

    /// Every video plays to its end at once.
    void WatchVideos() { Orl::Ads::AdManager::Instance()->OnFake(false, false, false, true); }

    /// Counts the videos that reward, in place of the hub's report.
    int watched = 0;
    // The panel needs the counter too, as its double claim plays a video of its own.
    void CountVideos() {
        for (const auto& chest : chests().treasureChests) chest->onVideoWatched = {chest.Get(), [this] { ++watched; }};
        panel().onVideoWatched = {&panel(), [this] { ++watched; }};
    }

    // The player lands 0.4 units off the chest's centre, and 0.2 seconds are enough for the
    // contact to register.
    void StepInto(TreasureChestReward& chest) {
        LullGiants();
        player().Teleport(chest.transform().position() + Vec3{0, 0, 0.4f});
        RunSeconds(0.2f);
    }
};

TEST_F(LunvikChestWorldTest, TheFirstChestIsASilverVideoChestThatPaysAndSendsTheNext) {
    SendRivalsAway();
    WatchVideos();
    CountVideos();
    // Nothing is out at the start; the first chest takes up to timeActiveChest.
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(); }, GameManager02::Instance()->gameConfig.timeActiveChest + 1));
    TreasureChestReward& chest = *Shown();
    EXPECT_EQ(chest.chestType, ChestType::Silver);
    EXPECT_EQ(chest.chest.UnlockType, UnlockType::Video);
    EXPECT_TRUE(chest.progressReward->object().activeSelf());

    StepInto(chest);
    ASSERT_TRUE(RunUntil([&] { return panel().IsVisible(); }, 20));
    // The chest goes as soon as the panel opens, but its data can still be read for the award.
    EXPECT_FALSE(chest.object().activeSelf());
    EXPECT_EQ(profile().miniEventProfile.firstCollected, 1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(panel().textGold->text(), fmt::format("{}", chest.chest.Gold));

    const float gold = profile().Gold;
    panel().ClickClaimX1();
    // The panel has closed by now, so the second click must not pay again.
    panel().ClickClaimX1();
    EXPECT_FLOAT_EQ(profile().Gold, gold + chest.chest.Gold);
    EXPECT_FALSE(panel().IsVisible());
    // The next chest does not follow at once; the full wait begins again.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return Shown(); }, GameManager02::Instance()->gameConfig.timeActiveChest + 1));
}

TEST_F(LunvikChestWorldTest, AFreeChestOpensAtATouchAndAKnockedPlayerKeepsTheFill) {
    SendRivalsAway();
    WatchVideos();
    CountVideos();
    TreasureChestReward& wooden = Chest(2);
    wooden.transform().SetPosition(Layout::ChestPlaces[0]);
    // Filled in by hand to get a certain kind without waiting for the draw. A free chest shows no
    // ring, as it needs no video.
    wooden.SetupChest({.ChestType = ChestType::Wooden, .UnlockType = UnlockType::Free, .Gold = 150});
    EXPECT_FALSE(wooden.progressReward->object().activeSelf());
    // Being stunned must not keep a free chest from opening.
    action().IsStunned = true;
    StepInto(wooden);
    RunSeconds(0.6f);
    EXPECT_TRUE(panel().IsVisible());
    action().IsStunned = false;
    // Twice the award, for one video however often the button is tapped.
    const float gold = profile().Gold;
    const int videos = watched;
    panel().ClickClaimX2();
    panel().ClickClaimX2();
    RunSeconds(0.5f);
    // Twice 150 is 300; a second payment would have made it 600.
    EXPECT_FLOAT_EQ(profile().Gold, gold + 300);
    EXPECT_EQ(watched, videos + 1);
    EXPECT_FALSE(panel().IsVisible());

    TreasureChestReward& golden = Chest(0);
    golden.transform().SetPosition(Layout::ChestPlaces[1]);
    golden.SetupChest({.ChestType = ChestType::Golden, .UnlockType = UnlockType::Video, .Gold = 8000});
    auto& ring = *golden.progressReward;
    // Stepping out of an unfinished ring empties it...
    StepInto(golden);
    RunSeconds(0.5f);
    EXPECT_LT(ring.angle(), Common::ProgressRing::Empty);
    // Far enough to leave the chest, and the player goes unhurt, so this counts as walking off.
    player().Teleport(golden.transform().position() + Vec3{8, 0, 0});
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(ring.angle(), Common::ProgressRing::Empty);
    // ...but a player knocked out of it lets the fill run on to the video and the open chest.
    StepInto(golden);
    RunSeconds(0.3f);
    // The same move as above, but with the hit flag set, which is what lets the fill go on.
    // Clearing the flag later does not stop it, although the player is still outside.
    action().IsHit = true;
    player().Teleport(golden.transform().position() + Vec3{8, 0, 0});
    RunSeconds(0.2f);
    EXPECT_LT(ring.angle(), Common::ProgressRing::Empty);
    action().IsHit = false;
    EXPECT_TRUE(RunUntil([&] { return panel().IsVisible(); }, 20));
}

TEST_F(LunvikWorldTest, ATrapStandGivesOneTrapOfItsKindAndGoes) {
    SendRivalsAway();
    LullGiants();
    TrapManager& traps = *controller().trapManager;
    const auto& inventory = profile().inventoryProfile;
    // The count falls with each stand that is taken: 3 before, 2 after.
    EXPECT_EQ(traps.trapCount, 3);
    auto& stand = *controller()._mapManager->object().FindChild("TrapStands")->FindChild("SpikeTrapReward");
    // Calls the reward directly, so no video or step is involved, and only the spike count may
    // change.
    stand.Find<TrapReward>()->AddTrapToInventory();
    EXPECT_EQ(inventory.spikeTrap, 1);
    EXPECT_EQ(inventory.bearTrap, 0);
    EXPECT_EQ(traps.trapCount, 2);

    // Laying one takes it from the inventory, keeps its place and puts the sword back on the button.
    Hud().weaponType = WeaponType::SpikeTrap;
    // The trap type decides which count and which list of places are touched.
    traps.PlaceTrap(WeaponType::SpikeTrap, {1, 2, 3}, 2);
    EXPECT_EQ(inventory.spikeTrap, 0);
    EXPECT_EQ(inventory.posSpikeTrapUsed, (std::vector<Vec3>{{1, 2, 3}}));
    EXPECT_EQ(Hud().weaponType, WeaponType::Sword);
    // A sword is no trap, so this call must leave the counts and the saved places as they are.
    traps.PlaceTrap(WeaponType::Sword, {4, 5, 6}, 2);
    EXPECT_EQ(inventory.spikeTrap, 0);
    EXPECT_TRUE(inventory.posBearTrapUsed.empty());
}

}  // namespace
}  // namespace Lunvik
