/*
 * Plays the mode's world through the calls that its buttons, triggers and timers use, and then
 * reads the result from the objects, the profile and the Store. The usual path is that Wild picks
 * a zibbit from the spawned batch, Grab puts it in the player's hands, leaving the zone takes it
 * out of the batch, and a home slot seats it and earns. Effects that need time show only after
 * RunFrames or RunSeconds, and setting `timeSpawn` to 0 brings the batch's sweep on in the next
 * frame. The plain TEST cases check static functions that need no world.
 */
#include "tests/modes/lunvik/world_test.h"

namespace Lunvik {
namespace {

TEST(LunvikNumbersTest, ShortTextsOfAmounts) {
    struct Case {
        double number;
        int decimals;
        const char* text;
    };
    // The unit is chosen before the rounding: 999999 is 999.999 thousand, which rounds to
    // "1000.0K" and does not move up to M. With no decimals, 1.5 thousand becomes "2K".
    for (const Case& c : {Case{999, 1, "999.0"}, Case{1234.5, 1, "1.2K"}, Case{999999, 1, "1000.0K"},
                          Case{1500, 0, "2K"}, Case{-2500000, 2, "-2.50M"}, Case{0, 1, "0.0"}}) {
        EXPECT_EQ(BigNumberExtension::ToReadableString(c.number, c.decimals), c.text) << c.number;
    }
    // This formatter differs from the one above: whole numbers below a thousand get no decimals,
    // millions get two, and a negative amount is written out in full.
    for (const auto& [number, text] : std::vector<std::pair<std::int64_t, const char*>>{
             {999, "999"}, {1234, "1.2K"}, {1234567, "1.23M"}, {-5000, "-5000"}, {1500, "1.5K"}}) {
        EXPECT_EQ(FormatNumber::FormatNumberInt(number), text) << number;
    }
}

TEST(LunvikRulesTest, IncomeIsRatedWithHalvesToEven) {
    // Halves go to the even neighbour: 7.5 gives 8, but 4.5 gives 4 and 2.5 gives 2. std::round
    // would give 5 and 3 for the last two and change what slots pay.
    EXPECT_EQ(LVSlot::RatedIncome(1.5f, 5), 8);
    EXPECT_EQ(LVSlot::RatedIncome(1.5f, 3), 4);
    EXPECT_EQ(LVSlot::RatedIncome(2.5f, 1), 2);
    EXPECT_EQ(LVSlot::RatedIncome(1, 12), 12);
}

TEST(LunvikRulesTest, HeavierRaritiesKeepLessSpeed) {
    EXPECT_FLOAT_EQ(pThirdPersonAction::ReductionRate(RarityType::Common), 0.70f);
    EXPECT_FLOAT_EQ(pThirdPersonAction::ReductionRate(RarityType::Secret), 0.99f);
    EXPECT_FLOAT_EQ(pThirdPersonAction::ReductionRate(RarityType::Cursed), 0);
}

TEST(LunvikRulesTest, TemplateNamesGiveTheirZibbits) {
    // Case and hyphens in the name are ignored, and "diam" is enough for Diamond. An ending that
    // names no variant, such as "shiny", gives the normal zibbit.
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_TimCheese_diam"), LVZibbitType::TimCheese_Diamond);
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_timcheese_Gold"), LVZibbitType::TimCheese_Golden);
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_Tim-Cheese_shiny"), LVZibbitType::TimCheese);
    // Without the "Z_" in front, or with an unknown name, the result is enum number 0, which has a
    // row of its own in the zibbit table.
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("TimCheese"), LVZibbitType{});
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_Nobody"), LVZibbitType{});
}

TEST_F(LunvikWorldTest, TheBatchFillsTheZoneAndNoTwoShareAPoint) {
    const auto& batch = spawner().listZibbitChars;
    ASSERT_FALSE(batch.empty());
    // The batch may be smaller than `numberSpawn`, so only the upper limit is fixed.
    EXPECT_LE(std::ssize(batch), spawner().numberSpawn);
    for (size_t a = 0; a < batch.size(); ++a) {
        const Vec3 at = batch[a]->transform().position();
        // The zone lies below ZoneFront in z, and home is towards higher z.
        EXPECT_LT(at.z, Layout::ZoneFront);
        for (size_t b = a + 1; b < batch.size(); ++b) {
            EXPECT_GT(Length(at - batch[b]->transform().position()), 4) << a << " and " << b;
        }
    }
}

TEST_F(LunvikWorldTest, AFullPointListGivesATakenPointRatherThanNone) {
    auto& points = *spawner().listPointSpawns.back();
    // Three more calls than there are points, so at least the last three find nothing free. They
    // must still return, and the list must stay full.
    for (size_t taken = 0; taken < points._botPoints.size() + 3; ++taken) points.SetRandomStartPoint();
    EXPECT_TRUE(points.IsFull());
}

TEST_F(LunvikWorldTest, AHeavyZibbitSlowsTheCarryUntilItLeavesTheZone) {
    const auto rare = Wild(RarityType::Rare);
    ASSERT_TRUE(rare) << "the seeded batch has a Rare zibbit";
    // Carrying changes `MoveSpeed` in the player's own config, so the walking speed has to be read
    // before the grab.
    const float walking = player().config.MoveSpeed;
    Grab(rare);
    EXPECT_NEAR(player().config.MoveSpeed, walking * 0.2f, 1e-4f);
    EXPECT_TRUE(IsHeld(*rare));

    // z = 8 is outside the zone. Crossing out gives the speed back, unlocks the zibbit in the
    // profile, pays its cups and takes it out of the batch.
    player().Teleport({0, Layout::FloorY, 8});
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(player().config.MoveSpeed, walking);
    EXPECT_TRUE(action().StealedNotDrop);
    EXPECT_TRUE(profile().IsLvZibbitUnlocked(static_cast<int>(rare->type)));
    EXPECT_EQ(profile().Cup, rare->data.Cup);
    EXPECT_FALSE(spawner().Contains(*rare));
}

TEST_F(LunvikWorldTest, ADropLandsOnTheZonesSideOfTheCarpet) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    // The player stands 1.5 past the carpet on the home side. The drop keeps x = 3 but pulls z
    // back to CarpetZ.
    player().transform().SetPosition({3, Layout::FloorY, Layout::CarpetZ + 1.5f});
    Hud().OnDrop();
    EXPECT_FALSE(action().stealing);
    const Vec3 at = zibbit->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, Layout::FloorY);
    EXPECT_FLOAT_EQ(at.z, Layout::CarpetZ);
    EXPECT_TRUE(zibbit->triggerCollider->enabled());
}

TEST_F(LunvikWorldTest, AtHomeTheLoadTakesTheFirstOpenSlotAndEarns) {
    const auto zibbit = CarryHomeACommonZibbit();
    ASSERT_TRUE(zibbit);
    auto& slot = *home().slots.front();
    ASSERT_TRUE(slot.isDroped);
    EXPECT_EQ(slot.curZibbitChar, zibbit);
    EXPECT_FALSE(action().stealing);
    // Types start at 0, so the default of -1 makes a key that was never written fail here.
    EXPECT_EQ(Store::GetInt("slot_zibbit_0", -1), static_cast<int>(zibbit->type));
    RunSeconds(3);
    // Three seconds must bring at least two payments; the third is left open, as the slot's count
    // need not start together with RunSeconds.
    EXPECT_GE(slot.currentMoney(), 2 * slot.moneyPerSec);

    const float before = profile().Gold;
    // Read before GetMoney, which empties the slot as it pays.
    const int waiting = slot.currentMoney();
    slot.GetMoney();
    EXPECT_FLOAT_EQ(profile().Gold, before + static_cast<float>(waiting));
    EXPECT_EQ(slot.currentMoney(), 0);
}

// A zibbit that a rival is carrying off can still be sold: the price is paid, the zibbit goes back to its pool and the
// rival is left with empty hands.
TEST_F(LunvikWorldTest, ASaleDuringATheftPaysAndEmptiesTheThiefsHands) {
    const auto zibbit = CarryHomeACommonZibbit();
    ASSERT_TRUE(zibbit);
    auto& slot = *home().slots.front();
    ASSERT_TRUE(slot.isDroped);
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    bot.object().SetActive(true);
    RunFrames();
    // The idle state comes first, as the theft is then set up by hand on both sides: the rival's
    // target, load and flag, and the slot's `isBeingStolen`. OnSell has to undo both.
    bot.ChangeState(MakeIdleState());
    bot.targetHousePlayer = home();
    bot.targetSlotPlayer = slot;
    bot.stealing = true;
    bot.curZibbit = zibbit;
    slot.isBeingStolen = true;
    slot.SetHideMoneyText();
    zibbit->object().SetParent(bot.pointZibbit);
    const float before = profile().Gold;
    slot.OnSell();
    EXPECT_FALSE(slot.isDroped);
    EXPECT_FALSE(slot.curZibbitChar);
    EXPECT_FALSE(slot.isBeingStolen);
    EXPECT_FLOAT_EQ(profile().Gold, before + static_cast<float>(slot.data.Sell));
    EXPECT_FALSE(bot.curZibbit);
    EXPECT_FALSE(bot.stealing);
    EXPECT_FALSE(zibbit->object().activeSelf()) << "back in its pool";
    // A further second of play shows that neither the rival nor the slot takes hold of the pooled
    // zibbit again.
    RunSeconds(1);
    EXPECT_FALSE(bot.curZibbit);
    EXPECT_FALSE(slot.isDroped);
}

TEST_F(LunvikWorldTest, AZibbitHeldForTheStepIsNotSavedAsSeated) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    auto& slot = *home().slots[1];
    slot.curZibbitChar = zibbit;  // what the step does while the carrier stands on it
    // Only `isDroped` makes a zibbit seated, and it is still false here although `curZibbitChar`
    // is set.
    slot.SaveSlot(1);
    // The default is 0 and not -1, so the check passes only if SaveSlot really wrote the -1.
    EXPECT_EQ(Store::GetInt("slot_zibbit_1", 0), -1);
}

// A locked slot's ring fills, shows its video and opens the slot for good, saved. Once open, by a video or by the
// save, the ring is put away: standing in it again fills nothing, and a full ring asks for no video.
TEST_F(LunvikWorldTest, OnlyALockedSlotsRingAsksForAVideo) {
    SendRivalsAway();
    auto& videos = PerRun<Orl::Ads::LocalMediation>();
    // A video of no length ends at once, so the reward arrives within the two seconds spent in the
    // ring.
    videos.reelSeconds = 0;
    Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
    RunSeconds(0.5f);
    // Take empties the list as it returns it. Placements asked for during start-up must not count
    // in the checks below.
    videos.placements.Take();
    const auto locked = std::ranges::find_if(home().slots, [](const auto& slot) { return !slot->unlock; });
    ASSERT_NE(locked, home().slots.end());
    LVSlot& slot = **locked;
    const auto index = std::to_string(locked - home().slots.begin());
    const Vec3 ring = slot.progressReward->transform().position();
    player().Teleport(ring);
    RunSeconds(2);
    EXPECT_EQ(videos.placements.Take(), std::deque<std::string>{"unlock_floor_2"});
    EXPECT_TRUE(slot.unlock);
    EXPECT_FALSE(slot.progressReward->object().activeSelf());
    EXPECT_EQ(Store::GetInt("slot_unlock_" + index, 0), 1);

    // Stepping out and back makes a fresh arrival in the ring, which is what would start it
    // filling.
    player().Teleport(ring + Vec3{0, 0, 6});
    RunSeconds(0.5f);
    player().Teleport(ring);
    RunSeconds(1.5f);
    EXPECT_FALSE(slot.progressReward->isFill);
    // Calls the full ring's action directly, so that the open slot itself has to turn the video
    // down, even if the ring were to fill.
    slot.progressReward->action();
    RunSeconds(0.5f);
    EXPECT_TRUE(videos.placements.Take().empty());

    // A slot that the save opens keeps the ring that it was made with, put away, and it asks for nothing either.
    const auto saved = std::ranges::find_if(home().slots, [](const auto& each) { return !each->unlock; });
    ASSERT_NE(saved, home().slots.end());
    const auto savedIndex = static_cast<int>(saved - home().slots.begin());
    Store::SetInt("slot_unlock_" + std::to_string(savedIndex), 1);
    (*saved)->LoadSlot(savedIndex);
    EXPECT_FALSE((*saved)->progressReward->object().activeSelf());
    (*saved)->progressReward->action();
    RunSeconds(0.5f);
    EXPECT_TRUE(videos.placements.Take().empty());
}

// More money than a whole number holds is saved and paid as the most there is, and never takes gold away.
TEST_F(LunvikWorldTest, ASlotHoldingMoreThanAPaymentPaysTheMost) {
    SendRivalsAway();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    player().Teleport(home().transform().position());
    ASSERT_TRUE(RunUntil([&] { return home().slots.front()->isDroped; }, 10));
    auto& slot = *home().slots.front();
    // 3e9 is above 2147483647, the most a 32-bit int holds. No frame runs from here to GetMoney,
    // so no income is added in between.
    slot.income.SetMoney(3e9);
    slot.SaveSlot(0);
    EXPECT_EQ(Store::GetInt("slot_money_0", 0), 2147483647);
    const float before = profile().Gold;
    slot.GetMoney();
    EXPECT_GE(profile().Gold, before);
    // The payment is the capped amount, not the 3e9 in the slot, and the expected total stops at
    // 3e9 as well.
    EXPECT_FLOAT_EQ(profile().Gold, std::min(before + 2147483647.0f, 3e9f));
}

TEST_F(LunvikWorldTest, APooledZibbitComesBackWildWhole) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    const LVZibbitType type = zibbit->type;
    // Leaves the zibbit in the state of a seated and shrunken one, so that the checks at the end
    // can only pass if the pool resets it.
    zibbit->ZibbitDropSlot();
    zibbit->LoadToSlot();
    zibbit->transform().SetLocalScale(0);
    // It leaves the spawner's list before it goes to the pool, so the batch does not keep a zibbit
    // that may be handed out again.
    spawner().RemoveInList(zibbit);
    Pool().DestroyZibbitChar(zibbit);
    RunFrames();
    const auto again = Pool().InstantiateZibbitChar(type, {0, Layout::FloorY, -20});
    // The same object must come back, or the checks below would only describe a freshly made one.
    ASSERT_EQ(again, zibbit);
    EXPECT_TRUE(again->triggerCollider->enabled());
    EXPECT_FALSE(again->isSpawnedInSlot);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1);
}

// A wild zibbit's label gives its strength on a line of its own, and the countdown's "0s" shows one frame, then the
// line is empty.
TEST_F(LunvikWorldTest, TheWildLabelCarriesTheStrengthAndEmptiesItsCountdown) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    const auto label = [&] { return zibbit->infoTxt->text(); };
    EXPECT_NE(label().find(fmt::format("<color=yellow>{}</color>\n<color=#EE82EE>", zibbit->strength)),
              std::string::npos)
        << label();
    // Four breaks make five lines. An empty countdown keeps its break, so the label does not
    // change height.
    EXPECT_EQ(std::ranges::count(label(), '\n'), 4) << label();
    // Half a fixed step is left, so the countdown runs out in the next frame.
    zibbit->currentCooldown = 0.5f * Time::FixedDelta;
    RunFrames();
    EXPECT_NE(label().find("<color=#EE82EE>0s</color>"), std::string::npos) << label();
    RunFrames();
    EXPECT_NE(label().find("<color=#EE82EE></color>\n"), std::string::npos) << label();
    RunFrames(3);
    EXPECT_EQ(label().find("0s"), std::string::npos) << label();
    EXPECT_TRUE(zibbit->strengthGo->activeSelf());
}

TEST_F(LunvikWorldTest, TheSweepFreesAPlayerHoldingTheBatchAndSparesATheft) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    // The load is still in the zone and so still part of the batch, which is why the sweep takes
    // it out of the player's hands.
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_FALSE(action().stealing);
    EXPECT_FALSE(action().zibbitChar);
    EXPECT_FALSE(IsHeld(*zibbit));
    EXPECT_FALSE(Hud().dropZibbitBtn->activeSelf());

    RunSeconds(0.3f);
    const auto next = Wild(RarityType::Common);
    ASSERT_TRUE(next);
    Grab(next);
    // Leaving the zone takes this zibbit out of the batch, so the second sweep passes it by and
    // the player keeps it.
    player().Teleport({0, Layout::FloorY, 8});
    RunSeconds(0.2f);
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_TRUE(action().stealing);
    EXPECT_EQ(action().zibbitChar, next);
}

// A rival carrying a zibbit of the batch is freed by the sweep: its own speed again, the zibbit out of its hands,
// and a new choice of what to do a moment later.
TEST_F(LunvikWorldTest, TheSweepFreesARivalHoldingTheBatch) {
    auto& bot = *controller()._mapManager->spawnBotManager->ListBot.front();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    bot.ChangeState(MakeIdleState());
    bot.curZibbit = zibbit;
    bot.stealing = true;
    zibbit->isBeingCarried = true;
    zibbit->object().SetParent(bot.pointZibbit);
    // Half speed here makes the later return to full speed visible.
    bot.SetSpeed(bot.orginalSpeed * 0.5f);
    // Kept only to compare addresses. The rival owns its state and replaces it later, so this
    // pointer must not be followed.
    const IBotState* before = bot.currentState.get();
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_FALSE(bot.stealing);
    EXPECT_FALSE(bot.curZibbit);
    EXPECT_FLOAT_EQ(bot.agent->speed, bot.orginalSpeed * bot.speedFactor);
    EXPECT_NE(zibbit->object().parent().Get(), bot.pointZibbit.Get());
    EXPECT_EQ(bot.currentState.get(), before) << "the choice waits a moment";
    RunSeconds(0.15f);
    EXPECT_NE(bot.currentState.get(), before);
}

TEST_F(LunvikWorldTest, ASleepingGiantWakesOnlyToNoise) {
    const auto& bosses = controller()._mapManager->spawnBossManager->bosses;
    ASSERT_EQ(bosses.size(), 3u);
    auto& boss = *bosses.front();
    EXPECT_NEAR(boss.transform().localScale().x, BossController::SpawnScale, 1e-4f);
    // Running out the patrol time is what sends a giant to sleep.
    boss.patrolTimerRemaining = 0.01f;
    RunSeconds(0.1f);
    ASSERT_TRUE(boss.IsAsleep());

    player().Teleport(boss.transform().position() + Vec3{3, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(boss.IsAsleep()) << "walking past does not wake it";

    // The noise is made on its own, without a theft, at 2 units from the giant.
    Pool().InstantiateStealDetect(boss.transform().position() + Vec3{2, 0, 0});
    RunSeconds(1);
    EXPECT_FALSE(boss.IsAsleep());
    // Waking refills the patrol timer. One second has passed since the noise, so a margin of 2
    // covers it.
    EXPECT_GT(boss.patrolTimerRemaining, boss.patrolTime - 2);
}

TEST_F(LunvikWorldTest, AStrikeThrowsThePlayerHomewardAndCostsTheLoadInTheZone) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    const float z = player().transform().position().z;
    action().KnockBack(BossController::StrikeForce, BossController::StrikeHeight, BossController::StrikeTime);
    EXPECT_FALSE(action().stealing);
    EXPECT_TRUE(action().IsHit);
    action().KnockBack(1, 1, 1);                         // a second blow while thrown is dropped
    EXPECT_FALSE(controller().followPlayer->enabled());  // the view jolts, and then follows again
    RunSeconds(2.2f);
    EXPECT_FALSE(action().IsHit);
    EXPECT_TRUE(controller().followPlayer->enabled());
    // Homeward is towards higher z. Had the second blow of strength 1 replaced the first, the
    // throw would have fallen short of 20.
    EXPECT_GT(player().transform().position().z, z + 20);
}

TEST_F(LunvikWorldTest, AStrikeThatLandsAfterGoingHomeFindsNoPlayer) {
    auto& boss = *controller()._mapManager->spawnBossManager->bosses.front();
    // The target is set before the clean-up, so Attack starts with one although the player is gone
    // by then.
    boss.target = player().transform();
    LunvikCleanUp();  // the Home button, while the giant's swing is under way
    EXPECT_NO_THROW(boss.Attack());
}

TEST_F(LunvikWorldTest, StrengthIsBoughtWithGoldAndNeverPastTheTop) {
    auto& panel = Ui().upgradePanel.Get();
    profile().Gold = 99.9f;
    panel.SetInfo();
    EXPECT_FALSE(panel.bGold->interactable());
    // Called although the button is off: OnBuyGold checks the price itself. The first level costs
    // 100, and 99.9 must not be rounded up to it.
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, 0);

    profile().Gold = 100;
    panel.SetInfo();
    EXPECT_TRUE(panel.bGold->interactable());
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, 1);
    EXPECT_FLOAT_EQ(profile().Gold, 0);
    // A float this large does not change when the price is taken off, so only the level is checked
    // afterwards.
    profile().Gold = 1e30f;  // the most the save holds
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, 2);

    const int top = GameManager02::Instance()->tables.rawUpgradeStrengthData.TopLevel();
    profile().ChangeStrength(top);
    // With gold to spare, only the limit on the level can refuse the purchase.
    profile().Gold = 1e9f;
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, top);
    panel.SetInfo();
    EXPECT_EQ(panel.newLevel->text(), UpgradePowerPanel::Top);
    EXPECT_FALSE(panel.bGold->interactable());
}

// The rank moves in steps: 0 to 4 cups stay at 1000, and the fifth gives 975. First place takes
// 2500 cups, and more change nothing.
TEST(LunvikBoardTest, TheLadderOfCups) {
    for (const auto& [cups, rank] : std::vector<std::pair<int, int>>{
             {0, 1000}, {4, 1000}, {5, 975}, {300, 99}, {999, 25}, {1000, 20}, {2499, 2}, {2500, 1}, {9999, 1}}) {
        EXPECT_EQ(LeaderBoardManager::CalculateRankFromCup(cups), rank) << cups;
    }
}

// Thirty rivals always: twenty above the player and ten below, fewer above near the top, and first place held alone.
TEST_F(LunvikWorldTest, TheBoardIsDrawnAroundThePlayersCups) {
    Ui().leaderBoardPanel.Get();  // the board comes with its panel
    auto& board = *Ui().leaderboardManager;
    // Gives the ranks in the order shown and the player's index among them. The index stays -1 if
    // no row is the player's, which fails the checks below.
    const auto ranksAround = [&](int cups) {
        profile().Cup = cups;
        board.AddPlayerCups();
        std::vector<int> ranks;
        int player = -1;
        for (const auto& row : board.GetLeaderboardEntriesToDisplay()) {
            if (row.isPlayer) player = static_cast<int>(ranks.size());
            ranks.push_back(row.rank);
        }
        return std::pair{ranks, player};
    };
    {
        // Rank 1000 is the last, so nobody stands below and the thirty rivals are all above: 1000
        // - 30 = 970.
        const auto [ranks, player] = ranksAround(0);
        ASSERT_EQ(ranks.size(), 31u);
        EXPECT_EQ(player, 30);
        EXPECT_EQ(ranks.front(), 970);
        EXPECT_EQ(ranks.back(), 1000);
    }
    {
        // 999 cups give rank 25: twenty rivals above reach up to 5, and ten below reach down to
        // 35.
        const auto [ranks, player] = ranksAround(999);
        EXPECT_EQ(player, 20);
        EXPECT_EQ(ranks.front(), 5);
        EXPECT_EQ(ranks[20], 25);
        EXPECT_EQ(ranks.back(), 35);
    }
    {
        // Rank 2 has room for one rival above, so the other 29 fill the ranks from 3 to 31.
        const auto [ranks, player] = ranksAround(2499);
        EXPECT_EQ(player, 1);
        EXPECT_EQ(ranks.front(), 1);
        EXPECT_EQ(ranks.back(), 31);
    }
    {
        const auto [ranks, player] = ranksAround(2500);
        EXPECT_EQ(player, 0);
        EXPECT_EQ(ranks[0], 1);
        EXPECT_EQ(ranks[1], 2);
        EXPECT_EQ(Store::GetInt("IsPlayerRank1", 0), 1);
    }
}

TEST_F(LunvikWorldTest, TheSweepTakesAwayTheStealButtonOfASweptTarget) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    // The player is about to stand in the zone, where a giant's blow would throw it away from the
    // zibbit.
    LullGiants();
    player().Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.2f);
    ASSERT_TRUE(Hud().stealZibbitBtn->activeSelf());
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_FALSE(Hud().stealZibbitBtn->activeSelf());
    // The player must let go of its target as well as the button, since a swept zibbit can come
    // back from the pool as another one.
    EXPECT_FALSE(action().zibbitChar == zibbit);
}

}  // namespace
}  // namespace Lunvik
