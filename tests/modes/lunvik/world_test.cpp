#include <algorithm>
#include <array>
#include <set>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/effects/effect.h"
#include "modes/lunvik/world/effects/floating_label.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/door_lock.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rides/toy_sled.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/sound/audio_manager.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/lunvik/world/turning.h"
#include "modes/lunvik/world/winter/winter_event.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/player/third_person_move.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

TEST(LunvikNumbersTest, ShortTextsOfAmounts) {
    struct Case {
        double number;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{999, 1, "999.0"}, Case{1234.5, 1, "1.2K"}, Case{999999, 1, "1000.0K"},
                          Case{1500, 0, "2K"}, Case{-2500000, 2, "-2.50M"}, Case{0, 1, "0.0"}}) {
        EXPECT_EQ(BigNumberExtension::ToReadableString(c.number, c.decimals), c.text) << c.number;
    }
    for (const auto& [number, text] : std::vector<std::pair<std::int64_t, const char*>>{
             {999, "999"}, {1234, "1.2K"}, {1234567, "1.23M"}, {-5000, "-5000"}, {1500, "1.5K"}}) {
        EXPECT_EQ(FormatNumber::FormatNumberInt(number), text) << number;
    }
}

TEST(LunvikRulesTest, IncomeIsRatedWithHalvesToEven) {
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
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_TimCheese_diam"), LVZibbitType::TimCheese_Diamond);
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_timcheese_Gold"), LVZibbitType::TimCheese_Golden);
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_Tim-Cheese_shiny"), LVZibbitType::TimCheese);
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("TimCheese"), LVZibbitType{});
    EXPECT_EQ(ZibbitChar::ParseZibbitTypeFromName("Z_Nobody"), LVZibbitType{});
}

class LunvikWorldTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        RunSeconds(0.5f);
    }

    GameControllerZibbit& controller() { return *GameControllerZibbit::Instance(); }
    pThirdPersonAction& action() { return controller().PlayerAction(); }
    pThirdPersonController& player() { return controller().Player(); }
    LVHouseManager& home() { return *controller().PlayerHome(); }
    SpawnZibbitManager& spawner() { return *controller()._mapManager->spawnZibbitManager; }
    PlayerProfiles& profile() { return GameManager02::Instance()->PlayerProfile(); }

    /// A wild zibbit of the batch of that rarity, or none.
    Ref<ZibbitChar> Wild(RarityType rarity) {
        for (const auto& zibbit : spawner().listZibbitChars) {
            if (zibbit->GetRarity() == rarity) return zibbit;
        }
        return {};
    }

    /// For a test of the player's own loop, which a rival would rob.
    void SendRivalsAway() {
        for (const auto& bot : controller()._mapManager->spawnBotManager->ListBot) bot->object().SetActive(false);
    }

    bool IsHeld(const ZibbitChar& zibbit) {
        const Transform* parent = zibbit.object().parent().Get();
        return parent && parent == action()._zibbitPoint.Get();
    }

    /// Puts the giants to sleep, so that a test of the carry is not struck down by chance.
    void LullGiants() {
        for (const auto& boss : controller()._mapManager->spawnBossManager->bosses) boss->patrolTimerRemaining = 0.01f;
        RunSeconds(0.1f);
    }

    void Grab(Ref<ZibbitChar> zibbit) {
        LullGiants();
        player().Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
        RunSeconds(0.2f);
        ASSERT_EQ(action().zibbitChar, zibbit);
        Hud().OnStealZibbit();
        ASSERT_TRUE(action().stealing);
    }
};

TEST_F(LunvikWorldTest, TheBatchFillsTheZoneAndNoTwoShareAPoint) {
    const auto& batch = spawner().listZibbitChars;
    ASSERT_FALSE(batch.empty());
    EXPECT_LE(std::ssize(batch), spawner().numberSpawn);
    for (size_t a = 0; a < batch.size(); ++a) {
        const Vec3 at = batch[a]->transform().position();
        EXPECT_LT(at.z, Layout::ZoneFront);
        for (size_t b = a + 1; b < batch.size(); ++b) {
            EXPECT_GT(Length(at - batch[b]->transform().position()), 4) << a << " and " << b;
        }
    }
}

TEST_F(LunvikWorldTest, AFullPointListGivesATakenPointRatherThanNone) {
    auto& points = *spawner().listPointSpawns.back();
    for (size_t taken = 0; taken < points._botPoints.size() + 3; ++taken) points.SetRandomStartPoint();
    EXPECT_TRUE(points.IsFull());
}

TEST_F(LunvikWorldTest, AHeavyZibbitSlowsTheCarryUntilItLeavesTheZone) {
    const auto rare = Wild(RarityType::Rare);
    ASSERT_TRUE(rare) << "the seeded batch has a Rare zibbit";
    const float walking = player().config.MoveSpeed;
    Grab(rare);
    EXPECT_NEAR(player().config.MoveSpeed, walking * 0.2f, 1e-4f);
    EXPECT_TRUE(IsHeld(*rare));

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
    SendRivalsAway();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    player().Teleport(Layout::PlayerHome.position + Vec3{0, 0, -6});
    RunSeconds(0.3f);
    auto& slot = *home().slots.front();
    ASSERT_TRUE(slot.isDroped);
    EXPECT_EQ(slot.curZibbitChar, zibbit);
    EXPECT_FALSE(action().stealing);
    EXPECT_EQ(Store::GetInt("slot_zibbit_0", -1), static_cast<int>(zibbit->type));
    RunSeconds(3);
    EXPECT_GE(slot.currentMoney(), 2 * slot.moneyPerSec);

    const float before = profile().Gold;
    const int waiting = slot.currentMoney();
    slot.GetMoney();
    EXPECT_FLOAT_EQ(profile().Gold, before + static_cast<float>(waiting));
    EXPECT_EQ(slot.currentMoney(), 0);
}

TEST_F(LunvikWorldTest, ASaleDuringATheftIsRefused) {
    SendRivalsAway();
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
    player().Teleport(Layout::PlayerHome.position + Vec3{0, 0, -6});
    RunSeconds(0.3f);
    auto& slot = *home().slots.front();
    ASSERT_TRUE(slot.isDroped);
    slot.isBeingStolen = true;
    const float before = profile().Gold;
    slot.OnSell();
    EXPECT_TRUE(slot.isDroped);
    EXPECT_FLOAT_EQ(profile().Gold, before);

    slot.isBeingStolen = false;
    slot.OnSell();
    EXPECT_FALSE(slot.isDroped);
    EXPECT_FLOAT_EQ(profile().Gold, before + static_cast<float>(slot.data.Sell));
}

TEST_F(LunvikWorldTest, AZibbitHeldForTheStepIsNotSavedAsSeated) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    auto& slot = *home().slots[1];
    slot.curZibbitChar = zibbit;  // what the step does while the carrier stands on it
    slot.SaveSlot(1);
    EXPECT_EQ(Store::GetInt("slot_zibbit_1", 0), -1);
}

// A locked slot's ring fills, shows its video and opens the slot for good, saved. Once open, by a video or by the
// save, the ring is put away: standing in it again fills nothing, and a full ring asks for no video.
TEST_F(LunvikWorldTest, OnlyALockedSlotsRingAsksForAVideo) {
    SendRivalsAway();
    auto& videos = PerRun<Orl::Ads::LocalMediation>();
    videos.reelSeconds = 0;
    Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
    RunSeconds(0.5f);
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

    player().Teleport(ring + Vec3{0, 0, 6});
    RunSeconds(0.5f);
    player().Teleport(ring);
    RunSeconds(1.5f);
    EXPECT_FALSE(slot.progressReward->isFill);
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
    slot.income.SetMoney(3e9);
    slot.SaveSlot(0);
    EXPECT_EQ(Store::GetInt("slot_money_0", 0), 2147483647);
    const float before = profile().Gold;
    slot.GetMoney();
    EXPECT_GE(profile().Gold, before);
    EXPECT_FLOAT_EQ(profile().Gold, std::min(before + 2147483647.0f, 3e9f));
}

TEST_F(LunvikWorldTest, APooledZibbitComesBackWildWhole) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    const LVZibbitType type = zibbit->type;
    zibbit->ZibbitDropSlot();
    zibbit->LoadToSlot();
    zibbit->transform().SetLocalScale(0);
    spawner().RemoveInList(zibbit);
    Pool().DestroyZibbitChar(zibbit);
    RunFrames();
    const auto again = Pool().InstantiateZibbitChar(type, {0, Layout::FloorY, -20});
    ASSERT_EQ(again, zibbit);
    EXPECT_TRUE(again->triggerCollider->enabled());
    EXPECT_FALSE(again->isSpawnedInSlot);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1);
}

TEST_F(LunvikWorldTest, TheSweepFreesAPlayerHoldingTheBatchAndSparesATheft) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    Grab(zibbit);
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
    player().Teleport({0, Layout::FloorY, 8});
    RunSeconds(0.2f);
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_TRUE(action().stealing);
    EXPECT_EQ(action().zibbitChar, next);
}

TEST_F(LunvikWorldTest, ASleepingGiantWakesOnlyToNoise) {
    const auto& bosses = controller()._mapManager->spawnBossManager->bosses;
    ASSERT_EQ(bosses.size(), 3u);
    auto& boss = *bosses.front();
    EXPECT_NEAR(boss.transform().localScale().x, BossController::SpawnScale, 1e-4f);
    boss.patrolTimerRemaining = 0.01f;
    RunSeconds(0.1f);
    ASSERT_TRUE(boss.IsAsleep());

    player().Teleport(boss.transform().position() + Vec3{3, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(boss.IsAsleep()) << "walking past does not wake it";

    Pool().InstantiateStealDetect(boss.transform().position() + Vec3{2, 0, 0});
    RunSeconds(1);
    EXPECT_FALSE(boss.IsAsleep());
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
    EXPECT_GT(player().transform().position().z, z + 20);
}

TEST_F(LunvikWorldTest, StrengthIsBoughtWithGoldAndNeverPastTheTop) {
    auto& panel = Ui().upgradePanel.Get();
    profile().Gold = 99.9f;
    panel.SetInfo();
    EXPECT_FALSE(panel.bGold->interactable());
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, 0);

    profile().Gold = 100;
    panel.SetInfo();
    EXPECT_TRUE(panel.bGold->interactable());
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, 1);
    EXPECT_FLOAT_EQ(profile().Gold, 0);

    const int top = GameManager02::Instance()->tables.rawUpgradeStrengthData.TopLevel();
    profile().ChangeStrength(top);
    profile().Gold = 1e9f;
    panel.OnBuyGold();
    EXPECT_EQ(profile().strength, top);
    panel.SetInfo();
    EXPECT_EQ(panel.newLevel->text(), UpgradePowerPanel::Top);
    EXPECT_FALSE(panel.bGold->interactable());
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

// Ten minutes alone: every rival keeps locking, catching and robbing, and none stands in one state for long.
/// Ten minutes alone, on several seeds.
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

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST(LunvikBoardTest, TheLadderOfCups) {
    for (const auto& [cups, rank] : std::vector<std::pair<int, int>>{
             {0, 1000}, {4, 1000}, {5, 975}, {300, 99}, {999, 25}, {1000, 20}, {2499, 2}, {2500, 1}, {9999, 1}}) {
        EXPECT_EQ(LeaderBoardManager::CalculateRankFromCup(cups), rank) << cups;
    }
}

// Thirty rivals always: twenty above the player and ten below, fewer above near the top, and first place held alone.
TEST_F(LunvikWorldTest, TheBoardIsDrawnAroundThePlayersCups) {
    auto& board = *Ui().leaderboardManager;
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
        const auto [ranks, player] = ranksAround(0);
        ASSERT_EQ(ranks.size(), 31u);
        EXPECT_EQ(player, 30);
        EXPECT_EQ(ranks.front(), 970);
        EXPECT_EQ(ranks.back(), 1000);
    }
    {
        const auto [ranks, player] = ranksAround(999);
        EXPECT_EQ(player, 20);
        EXPECT_EQ(ranks.front(), 5);
        EXPECT_EQ(ranks[20], 25);
        EXPECT_EQ(ranks.back(), 35);
    }
    {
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

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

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
    SendRivalsAway();
    auto& homeOfRival = *controller()._mapManager->houseManager->listHomeBot.front();
    homeOfRival.OpenDoor();
    const auto slot = homeOfRival.GetStealableSlot();
    ASSERT_TRUE(slot);
    LullGiants();
    player().Teleport(slot->transform().position());
    RunSeconds(0.2f);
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

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST(LunvikBoosterTest, ACountdownReadsInMinutesAndSeconds) {
    EXPECT_EQ(BoosterManager::Countdown(75.9f), "01:15");
    EXPECT_EQ(BoosterManager::Countdown(3599), "59:59");
    EXPECT_EQ(BoosterManager::Countdown(3600), "60:00");
    EXPECT_EQ(BoosterManager::Countdown(0.4f), "00:00");
}

TEST_F(LunvikWorldTest, TheFreezeSlowsEveryRivalForItsSeconds) {
    const auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    const float walking = bots.front()->orginalSpeed;
    controller().boosterManager->Run(controller().boosterManager->SetFreezeAI());
    RunSeconds(1.5f);
    for (const auto& bot : bots) EXPECT_FLOAT_EQ(bot->speedFactor, 0.5f);
    EXPECT_FALSE(Hud().btnFreezeAI->interactable());
    RunSeconds(30);
    for (const auto& bot : bots) EXPECT_FLOAT_EQ(bot->speedFactor, 1);
    EXPECT_TRUE(Hud().btnFreezeAI->interactable());
    EXPECT_LE(bots.front()->agent->speed, walking + 1e-3f);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST(LunvikWinterTest, CountdownTexts) {
    EXPECT_EQ(SmallChristmasTree::EventText(125), "Event starts in <color=#00FFFF>02:05</color>");
    EXPECT_EQ(ChristmasTreePanel::EndText(61), "End in: <color=#00FFFF>01:01</color>");
}

TEST_F(LunvikWorldTest, TheSnowShopCyclesItsSetsAndHandsAZibbitOnlyToFreeHands) {
    auto& shop = *Ui().snowShop;
    std::vector<int> shown;
    for (int turn = 0; turn < 4; ++turn) {
        shown.push_back(shop.listCurrentData.front().ID);
        shop.SetDataShop();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));

    SlotChristmas* zibbitOffer = nullptr;
    for (const auto& slot : shop.slots) {
        if (slot->hasRow && slot->rawChristmasShop.ShopChristmasType == ShopChristmasType::Zibbit)
            zibbitOffer = slot.Get();
    }
    ASSERT_TRUE(zibbitOffer);
    const int price = zibbitOffer->rawChristmasShop.Price;
    profile().snow = price;

    const auto wild = Wild(RarityType::Common);
    ASSERT_TRUE(wild);
    Grab(wild);
    zibbitOffer->ClickButtonBuy();
    EXPECT_EQ(profile().snow, price) << "hands full: nothing is paid";

    Hud().OnDrop();
    zibbitOffer->ClickButtonBuy();
    EXPECT_EQ(profile().snow, 0);
    EXPECT_TRUE(action().stealing);
    EXPECT_TRUE(action().StealedNotDrop);
    EXPECT_EQ(action().zibbitChar->type, zibbitOffer->rawChristmasShop.LVZibbitType);
    EXPECT_TRUE(zibbitOffer->isPurchased);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, TheBaseUpgradeCountsThisLevelsNeedsOnly) {
    auto& panel = *Ui().upgradeBasePanel;
    auto& profile = this->profile();
    profile.upgradeBaseLevelProfiles.houseLevel = 2;  // two zibbit needs and the gold
    profile.Gold = 10000;
    profile.AddZibbitInventory(ZibbitType::LiriliLarila);
    profile.AddZibbitInventory(ZibbitType::LiriliLarila);
    panel.SetInfo();
    panel.SetInfo();  // opening again builds the same board, not a second copy
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 66);
    EXPECT_FALSE(panel.btnUpgrade->interactable());
    panel.ClickUpgrade();
    EXPECT_EQ(profile.upgradeBaseLevelProfiles.houseLevel, 2);

    profile.AddZibbitInventory(ZibbitType::TimCheese);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    panel.ClickUpgrade();
    EXPECT_EQ(profile.upgradeBaseLevelProfiles.houseLevel, 3);
    EXPECT_FLOAT_EQ(profile.Gold, 10000 - 400);
    EXPECT_EQ(std::ranges::count(profile.zibbitInventory.ids(), static_cast<int>(ZibbitType::LiriliLarila)), 2);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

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

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, TheDebugActionFillsTheIndex) {
    const auto actions = Mode().debugActions;
    const auto unlockAll = std::ranges::find(actions, "UnlockAllLvZibbit", &DebugAction::name);
    ASSERT_NE(unlockAll, actions.end());
    unlockAll->run();
    EXPECT_EQ(std::ssize(profile().LvZibbitUnlock), LVZibbitCount);
    EXPECT_EQ(Hud().txtQuantityZibbit->text(), "324 / 324");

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
    hideBreak->run();
    EXPECT_FALSE(config.isHideAdsBreak);

    const auto testShop = std::ranges::find(actions, "TestShop", &DebugAction::name);
    ASSERT_NE(testShop, actions.end());
    profile().outfitProfile.skinEquip = CharacterType::Kitty;
    testShop->run();
    EXPECT_EQ(profile().CharacterUsing, CharacterType::Kitty);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, EachWinterAfterTheFirstBringsTheNextSet) {
    auto& shop = *Ui().snowShop;
    ASSERT_TRUE(shop.event);
    EXPECT_EQ(shop.listCurrentData.front().ID, 1);
    shop.event->onWinterStarts();
    EXPECT_EQ(shop.listCurrentData.front().ID, 1);
    shop.event->onWinterStarts();
    EXPECT_EQ(shop.listCurrentData.front().ID, 2);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, TheSweepTakesAwayTheStealButtonOfASweptTarget) {
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    LullGiants();
    player().Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.2f);
    ASSERT_TRUE(Hud().stealZibbitBtn->activeSelf());
    spawner().timeSpawn = 0;
    RunFrames();
    EXPECT_FALSE(Hud().stealZibbitBtn->activeSelf());
    EXPECT_FALSE(action().zibbitChar == zibbit);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

// A giant's blow to a ride costs its rider a zibbit from a rival's slot: back into that slot, not onto the ground.
TEST_F(LunvikWorldTest, ABlowToTheRideHandsARivalsZibbitBack) {
    SendRivalsAway();
    auto& homeOfRival = *controller()._mapManager->houseManager->listHomeBot.front();
    homeOfRival.OpenDoor();
    const auto slot = homeOfRival.GetStealableSlot();
    ASSERT_TRUE(slot);
    LullGiants();
    player().Teleport(slot->transform().position());
    RunSeconds(0.2f);
    Hud().OnStealZibbitBot();
    ASSERT_TRUE(action().StealZibbitBot);
    const auto taken = slot->curZibbitChar;
    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    action().KnockBack(BossController::StrikeForce, BossController::StrikeHeight, BossController::StrikeTime);
    EXPECT_FALSE(action().stealing);
    EXPECT_EQ(taken->object().parent().Get(), slot->pointZibbit.Get());
    EXPECT_FALSE(slot->isBeingStolen);
    controller().ExitVehicle();
    EXPECT_FALSE(controller()._vehicleController);
    EXPECT_TRUE(player().controller->enabled());
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST(LunvikChestTest, TheNextChestIsSilverFirstAndThenByWeight) {
    const auto row = [](ChestType type, int rate) { return RawTreasure{.ChestType = type, .DropRate = rate}; };
    const std::vector rows{row(ChestType::Wooden, 60), row(ChestType::Golden, 0), row(ChestType::Silver, 30),
                           row(ChestType::Silver, 10)};
    EXPECT_EQ(MiniEventManager::TotalDropRate(rows), 100);
    // A save that never opened a chest gets the first silver row, whatever is drawn.
    EXPECT_EQ(MiniEventManager::PickChest(rows, false, 0), &rows[2]);
    struct Case {
        int drawn;
        int row;
    };
    for (const auto [drawn, index] : {Case{0, 0}, Case{59, 0}, Case{60, 2}, Case{89, 2}, Case{90, 3}, Case{99, 3}})
        EXPECT_EQ(MiniEventManager::PickChest(rows, true, drawn), &rows[index]) << drawn;

    const std::vector none{row(ChestType::Wooden, 0), row(ChestType::Golden, -5)};
    EXPECT_EQ(MiniEventManager::TotalDropRate(none), 0);
    EXPECT_EQ(MiniEventManager::PickChest(none, true, 0), nullptr);
    EXPECT_EQ(MiniEventManager::PickChest({}, false, 0), nullptr);
    EXPECT_EQ(MiniEventManager::ChestIndex(ChestType::None), -1);

    // The draw is asked only when the weights decide, and for their total.
    int asked = 0;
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
    DoorLock& free = pads[0]->isAds() ? *pads[1] : *pads[0];
    DoorLock& video = pads[0]->isAds() ? *pads[0] : *pads[1];
    EXPECT_FLOAT_EQ(free.time(), 60);
    EXPECT_FLOAT_EQ(video.time(), 300);
    int reported = 0;
    video.onVideoWatched = {&video, [&] { ++reported; }};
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
    const int needed = GameManager02::Instance()->tables.rawVehicleData.Find(VehicleType::BlackDragon)->Price;
    ASSERT_GT(needed, 1);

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

TEST_F(LunvikWorldTest, ABlowInTheMiddleOfASwingEndsIt) {
    SendRivalsAway();
    const auto rack = player().character->object().Find<Shared::WeaponRack>();
    ASSERT_TRUE(rack && rack->playerTakeDamage);
    // Every weapon that is held in the hand has its model there; traps are placed, not held.
    for (const WeaponType held : {WeaponType::BaseballBat, WeaponType::Lava, WeaponType::Sword}) {
        rack->SetActiveWeapon(held);
        ASSERT_TRUE(rack->playerTakeDamage) << EnumName(held);
        EXPECT_TRUE(rack->playerTakeDamage->object().activeSelf()) << EnumName(held);
    }
    for (const bool stunned : {false, true}) {
        action().SetAttack();
        rack->OnClipEvent("TakeDamage");  // the swing's hit moment; its end never comes
        ASSERT_TRUE(rack->playerTakeDamage->attackCollider->enabled());
        if (stunned) {
            action().SetStun(0.5f);
        } else {
            controller().TakeDamageFromEnemy(player().transform().position() + Vec3{0, 0, 2});
        }
        RunSeconds(0.1f);
        EXPECT_FALSE(rack->playerTakeDamage->attackCollider->enabled()) << stunned;
        EXPECT_FALSE(action().IsAttack || action().IsAttack2) << stunned;
    }
}

TEST_F(LunvikWorldTest, BoosterPickupsStopAtTheMostAndAFreezeShowsItsBurst) {
    SendRivalsAway();
    auto& boosters = *controller().boosterManager;
    auto& held = profile().boosterProfile;
    const int most = GameManager02::Instance()->gameConfig.boosterMax;
    const int places = controller()._posSpawnManager->FreeCount();
    for (int placed = 0; placed < most + 2; ++placed) boosters.Spawn(BoosterType::Shield);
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
    Listen<::UseFreezeBoosterEvent>(&road, [&road] { ++road.heard; });
    Raise(::UseFreezeBoosterEvent{});
    EXPECT_EQ(road.heard, 1);
    EXPECT_FALSE(nova->activeSelf());
    Raise(UseFreezeBoosterEvent{});
    EXPECT_EQ(road.heard, 1);
    EXPECT_TRUE(nova->activeSelf());
    RunSeconds(2.2f);
    EXPECT_FALSE(nova->activeSelf());
}

class LunvikChestWorldTest : public LunvikWorldTest {
protected:
    MiniEventManager& chests() { return *controller()._mapManager->miniEventManager; }
    TreasureChestPanel& panel() { return *chests().panel; }

    /// The map's chests are the giants' own kind.
    TreasureChestReward& Chest(int index) { return static_cast<TreasureChestReward&>(*chests().treasureChests[index]); }

    TreasureChestReward* Shown() {
        for (int index = 0; index < 3; ++index)
            if (Chest(index).object().activeSelf()) return &Chest(index);
        return nullptr;
    }

    /// Every video plays to its end at once.
    void WatchVideos() { Orl::Ads::AdManager::Instance()->OnFake(false, false, false, true); }

    /// Counts the videos that reward, in place of the hub's report.
    int watched = 0;
    void CountVideos() {
        for (const auto& chest : chests().treasureChests) chest->onVideoWatched = {chest.Get(), [this] { ++watched; }};
        panel().onVideoWatched = {&panel(), [this] { ++watched; }};
    }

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
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(); }, GameManager02::Instance()->gameConfig.timeActiveChest + 1));
    TreasureChestReward& chest = *Shown();
    EXPECT_EQ(chest.chestType, ChestType::Silver);
    EXPECT_EQ(chest.chest.UnlockType, UnlockType::Video);
    EXPECT_TRUE(chest.progressReward->object().activeSelf());

    StepInto(chest);
    ASSERT_TRUE(RunUntil([&] { return panel().IsVisible(); }, 20));
    EXPECT_FALSE(chest.object().activeSelf());
    EXPECT_EQ(profile().miniEventProfile.firstCollected, 1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(panel().textGold->text(), fmt::format("{}", chest.chest.Gold));

    const float gold = profile().Gold;
    panel().ClickClaimX1();
    panel().ClickClaimX1();
    EXPECT_FLOAT_EQ(profile().Gold, gold + chest.chest.Gold);
    EXPECT_FALSE(panel().IsVisible());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return Shown(); }, GameManager02::Instance()->gameConfig.timeActiveChest + 1));
}

TEST_F(LunvikChestWorldTest, AFreeChestOpensAtATouchAndAKnockedPlayerKeepsTheFill) {
    SendRivalsAway();
    WatchVideos();
    CountVideos();
    TreasureChestReward& wooden = Chest(2);
    wooden.transform().SetPosition(Layout::ChestPlaces[0]);
    wooden.SetupChest({.ChestType = ChestType::Wooden, .UnlockType = UnlockType::Free, .Gold = 150});
    EXPECT_FALSE(wooden.progressReward->object().activeSelf());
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
    player().Teleport(golden.transform().position() + Vec3{8, 0, 0});
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(ring.angle(), Common::ProgressRing::Empty);
    // ...but a player knocked out of it lets the fill run on to the video and the open chest.
    StepInto(golden);
    RunSeconds(0.3f);
    action().IsHit = true;
    player().Teleport(golden.transform().position() + Vec3{8, 0, 0});
    RunSeconds(0.2f);
    EXPECT_LT(ring.angle(), Common::ProgressRing::Empty);
    action().IsHit = false;
    EXPECT_TRUE(RunUntil([&] { return panel().IsVisible(); }, 20));
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, ATrapStandGivesOneTrapOfItsKindAndGoes) {
    SendRivalsAway();
    LullGiants();
    TrapManager& traps = *controller().trapManager;
    const auto& inventory = profile().inventoryProfile;
    EXPECT_EQ(traps.trapCount, 3);
    auto& stand = *controller()._mapManager->object().FindChild("TrapStands")->FindChild("SpikeTrapReward");
    stand.Find<TrapReward>()->AddTrapToInventory();
    EXPECT_EQ(inventory.spikeTrap, 1);
    EXPECT_EQ(inventory.bearTrap, 0);
    EXPECT_EQ(traps.trapCount, 2);

    // Laying one takes it from the inventory, keeps its place and puts the sword back on the button.
    Hud().weaponType = WeaponType::SpikeTrap;
    traps.PlaceTrap(WeaponType::SpikeTrap, {1, 2, 3}, 2);
    EXPECT_EQ(inventory.spikeTrap, 0);
    EXPECT_EQ(inventory.posSpikeTrapUsed, (std::vector<Vec3>{{1, 2, 3}}));
    EXPECT_EQ(Hud().weaponType, WeaponType::Sword);
    traps.PlaceTrap(WeaponType::Sword, {4, 5, 6}, 2);
    EXPECT_EQ(inventory.spikeTrap, 0);
    EXPECT_TRUE(inventory.posBearTrapUsed.empty());
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, ARideDrawsTheCameraBackAndTheWayHomeKeepsItForTheNextVisit) {
    SendRivalsAway();
    const auto& arm = *controller().followPlayer->_cameraCollider;
    controller().GetVehicle(VehicleType::Tiger);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(arm.dis_max,
                    GameManager02::Instance()->gameConfig.vehicleInfoDict.at(VehicleType::Tiger).CameraDistance);
    controller().ExitVehicle();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(arm.dis_max, 10);

    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    LunvikCleanUp();
    EXPECT_FALSE(controller()._vehicleController);
    EXPECT_FALSE(controller()._pThirdPersonController);
    EXPECT_EQ(profile().inventoryProfile.vehicleEquip, VehicleType::Tiger);
}

// The way home keeps the stay's gold and snow, and no rival is left running behind the loading screen.
TEST_F(LunvikWorldTest, TheWayHomeSavesTheStayAndPutsTheRivalsAway) {
    auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    ASSERT_FALSE(bots.empty());
    const std::vector<Ref<LvBotController>> rivals(bots.begin(), bots.end());
    profile().ChangeGold(1234);
    profile().snow += 7;
    const auto gold = profile().Gold;
    const int snow = profile().snow;

    LunvikCleanUp();
    EXPECT_TRUE(bots.empty());
    for (const auto& bot : rivals) EXPECT_FALSE(bot->object().activeSelf());
    auto& manager = *GameManager02::Instance();
    const PlayerProfiles stored(manager.tables, manager.gameConfig);
    EXPECT_EQ(stored.Gold, gold);
    EXPECT_EQ(stored.snow, snow);
}

// The freeze button waits while any of its time is left, and offers its video again only at 0.
TEST_F(LunvikWorldTest, TheFreezeButtonOffersItsVideoOnlyOnceItsTimeIsOut) {
    InGamePanel& hud = Hud();
    const struct {
        float seconds;
        bool waits;
        const char* shown;
    } cases[] = {{75.9f, true, "01:15"}, {0.4f, true, "00:00"}, {0, false, ""}, {-1, false, ""}};
    for (const auto& each : cases) {
        hud.CheckStatusButtonFreezeAI(each.seconds);
        EXPECT_EQ(hud.btnFreezeAI->interactable(), !each.waits) << each.seconds;
        EXPECT_EQ(hud.iconAdsButtonFreezeAI->activeSelf(), !each.waits) << each.seconds;
        EXPECT_EQ(hud.txtTimeFreezeAI->object().activeSelf(), each.waits) << each.seconds;
        if (each.waits) EXPECT_EQ(hud.txtTimeFreezeAI->text(), each.shown);
    }
}

TEST_F(LunvikWorldTest, ASmokePuffFadesGoesBackAndComesAgainAtItsOwnSize) {
    const Vec3 at{0, Layout::FloorY, 10};
    const auto smoke = Pool().InstantiateEffect(EffectType::vfx_Smoke, at);
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(Pool().InstantiateEffect(EffectType::None, at));
    smoke->transform().SetLocalScale(5);  // as the controller shows it
    const float playing = smoke->waitToDestroyTime, fading = smoke->waitToStopTime;
    RunSeconds(playing + fading - 0.1f);
    EXPECT_TRUE(smoke->object().activeSelf());  // its last particles fade
    RunSeconds(0.2f);
    EXPECT_FALSE(smoke->object().activeSelf());

    const auto again = Pool().InstantiateEffect(EffectType::vfx_Smoke, at);
    ASSERT_EQ(again.Get(), smoke.Get());
    EXPECT_TRUE(IsNear(again->transform().localScale(), Vec3{1}));
    again->clearParticle = true;  // goes at once at its end
    RunSeconds(playing + 0.1f);
    EXPECT_FALSE(again->object().activeSelf());
}

TEST_F(LunvikWorldTest, AFingerLostWithoutALiftStopsTheViewTurning) {
    auto& field = *Ui().touchField;
    auto& listener = static_cast<Engine::IPointerListener&>(field);
    const Vec2 at{1000, 400};
    Input::Device::FingerDown(0, at);
    RunFrames();
    listener.OnPointerDown({.fingerId = 0, .position = at});
    Input::Device::FingerMove(0, at + Vec2{40, 0});
    RunFrames();
    ASSERT_TRUE(field.Pressed);
    ASSERT_NE(field.TouchDist.x, 0);

    // A second press takes the drag over, and that finger is gone before the next frame without lifting.
    listener.OnPointerDown({.fingerId = 7, .position = at});
    RunFrames(2);
    EXPECT_FALSE(field.Pressed);
    EXPECT_EQ(field.TouchDist, Vec2{});
    Input::Device::FingerUp(0, at + Vec2{40, 0});
    RunFrames();
}

TEST_F(LunvikWorldTest, AThrownRideStopsAtTheWallAndComesBackAtFullSpeed) {
    SendRivalsAway();
    LullGiants();
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    const float full = ride.config.MoveSpeed;
    ride.Teleport({Layout::HalfWidth - 4, Layout::FloorY, 12});
    RunSeconds(0.2f);
    ride.TakeHit({Layout::HalfWidth - 14, Layout::FloorY, 12});  // thrown 20 m toward the wall
    RunSeconds(1.5f);
    EXPECT_LT(ride.transform().position().x, Layout::HalfWidth);
    EXPECT_FALSE(ride.IsHit);

    // A load slows the ride; the ride goes back to the pool slowed, and comes out of it at its own speed.
    const auto rare = Wild(RarityType::Rare);
    ASSERT_TRUE(rare);
    ride.Teleport(rare->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.3f);
    ASSERT_EQ(action().zibbitChar, rare);
    Hud().OnStealZibbit();
    ASSERT_TRUE(action().stealing);
    EXPECT_LT(ride.config.MoveSpeed, full);
    controller().ExitVehicle();
    Hud().OnDrop();
    controller().EquipVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    EXPECT_FLOAT_EQ(controller()._vehicleController->config.MoveSpeed, full);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, TurningOnTheFlatIgnoresHeightAndTurnsAtItsSpeed) {
    using namespace TransformExtensions;
    Object& self = NewObject("Self", {0, 0, 0});
    Object& other = NewObject("Other", {0, 6, 0});
    LookAtFlat(self, &other);  // straight above: no way to face
    EXPECT_NEAR(self.yaw(), 0, 1e-3f);
    other.SetPosition({10, 3, 0});
    LookAtFlat(self, &other);
    EXPECT_NEAR(self.yaw(), 90, 1e-3f);
    LookAtFlat2(self, &other);
    EXPECT_NEAR(DeltaAngle(self.yaw(), -90), 0, 1e-3f);
    LookAtFlat(self, nullptr);
    EXPECT_NEAR(DeltaAngle(self.yaw(), -90), 0, 1e-3f);

    // Three degrees in a frame at 180 degrees a second, however far it has to go.
    self.SetRotation({});
    other.SetPosition({0, 0, -10});
    RunFrames();
    LookAtSmoothFlat(self, other, 180);
    EXPECT_NEAR(std::abs(DeltaAngle(0, self.yaw())), 3, 1e-2f);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, AJumpAskedForWhileHitWaitsForTheFirstFreeFrame) {
    SendRivalsAway();
    LullGiants();
    ASSERT_TRUE(player().Grounded);
    action().IsHit = true;
    player().OnJump();
    RunFrames(5);
    EXPECT_LE(player().verticalVelocity, 0);
    action().IsHit = false;
    RunFrames();
    EXPECT_GT(player().verticalVelocity, 0);
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

TEST_F(LunvikWorldTest, AtMostThreePetsFollowAndOneLetGoLeavesTheOthersBe) {
    SendRivalsAway();
    const auto& equipped = profile().inventoryProfile.petEquip;
    for (const PetType pet : {PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel,
                              PetType::NightwindDeer, PetType::Boneca})
        controller().EquipPet(pet);
    EXPECT_EQ(equipped, (std::vector{PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel}));
    ASSERT_EQ(controller().petControllers.size(), 3u);
    RunSeconds(1);
    const auto first = controller().petControllers[0], last = controller().petControllers[2];
    const Vec3 firstAt = first->transform().position();

    controller().UnequipPet(PetType::NightwindDeer);
    EXPECT_EQ(equipped, (std::vector{PetType::FlamingCorgy, PetType::UnicornPirazel}));
    ASSERT_EQ(controller().petControllers.size(), 2u);
    EXPECT_EQ(controller().petControllers[0].Get(), first.Get());
    EXPECT_EQ(controller().petControllers[1].Get(), last.Get());
    EXPECT_TRUE(IsNear(first->transform().position(), firstAt));
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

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

namespace Lunvik {
namespace {

// Stopped on the sled's pad, the stick steers the sled, seen by the camera that trails it; Jump gives the player back,
// where it stood, with the rig following it again.
TEST_F(LunvikWorldTest, TheToySledTakesTheStickUntilJump) {
    SendRivalsAway();
    LullGiants();
    const auto toy = Scenes::Find<ToySled>();
    ASSERT_TRUE(toy && toy->sled && toy->follow);
    EXPECT_FALSE(toy->sled->enabled());
    player().Teleport(toy->transform().position());
    RunSeconds(ToySled::Wait + 0.3f);
    ASSERT_TRUE(toy->IsSledding());
    EXPECT_FALSE(player().enabled());
    EXPECT_FALSE(controller().followPlayer->enabled());
    EXPECT_TRUE(toy->follow->enabled());

    const Vec3 start = toy->sled->transform().position();
    const Vec3 standing = player().transform().position();
    const auto stick = Joystick::Named("Move");
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunSeconds(2);
    EXPECT_GT(FlatDistance(toy->sled->transform().position(), start), 2);
    EXPECT_LT(Distance(player().transform().position(), standing), 0.01f);
    Input::Device::FingerUp(4, stick->RestPixel());
    RunFrames(2);

    player().OnJump();
    RunFrames(2);
    EXPECT_FALSE(toy->IsSledding());
    EXPECT_TRUE(player().enabled());
    EXPECT_TRUE(controller().followPlayer->enabled());
    EXPECT_FALSE(toy->follow->enabled());
    EXPECT_FALSE(toy->sled->enabled());
    EXPECT_FALSE(player().input.jump);  // the press that stopped it is no jump
}

// A blow to the player ends the sledding at once.
TEST_F(LunvikWorldTest, AnyHarmEndsTheSledding) {
    SendRivalsAway();
    LullGiants();
    const auto toy = Scenes::Find<ToySled>();
    ASSERT_TRUE(toy);
    player().Teleport(toy->transform().position());
    RunSeconds(ToySled::Wait + 0.3f);
    ASSERT_TRUE(toy->IsSledding());
    action().KnockBack2(player().transform().position() + Vec3{0, 0, 1}, 10, 7, 1, false);
    RunFrames(2);
    EXPECT_FALSE(toy->IsSledding());
    EXPECT_TRUE(player().enabled());
}

}  // namespace
}  // namespace Lunvik

namespace Lunvik {
namespace {

// Stopped on the lookout's pad, the rig glides up to the lookout's camera and hands over to it, with the stick put
// away; Jump glides it back to where it stood, following the player from at most 8 m.
TEST_F(LunvikWorldTest, TheLookoutTakesTheViewUpAndJumpBringsItBack) {
    SendRivalsAway();
    LullGiants();
    const auto lookout = Scenes::Find<Lookout>();
    ASSERT_TRUE(lookout && lookout->rig);
    auto& rig = *lookout->rig;
    player().Teleport(lookout->transform().position());
    RunFrames(12);  // the rig catches up, well before the wait is over
    ASSERT_FALSE(lookout->IsLooking());
    const Vec3 rigAt = rig.transform().position();
    RunSeconds(Lookout::Wait + CameraController::BlendTime + 0.2f);
    ASSERT_TRUE(lookout->IsLooking());
    EXPECT_TRUE(rig.IsOnShopCamera());
    EXPECT_TRUE(rig._ShopCamera->enabled());
    EXPECT_FALSE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._FollowPlayer->enabled());
    EXPECT_LT(Distance(rig.transform().position(), rig._ShopCamera->transform().position()), 0.01f);
    EXPECT_NEAR(rig.transform().yaw(), 180, 0.5f);
    EXPECT_FALSE(Ui().joystick->object().activeSelf());
    EXPECT_TRUE(rig._ShopCamera->object().Find<Ormund::FirstPersonCamera>()->enabled());
    EXPECT_FALSE(player().enabled());

    player().OnJump();
    RunSeconds(CameraController::BlendTime + 0.1f);
    EXPECT_FALSE(lookout->IsLooking());
    EXPECT_FALSE(rig.IsOnShopCamera());
    EXPECT_TRUE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._ShopCamera->enabled());
    EXPECT_TRUE(rig._FollowPlayer->enabled());
    EXPECT_FLOAT_EQ(rig._CameraCollider->dis_max, CameraController::FarthestOnReturn);
    EXPECT_LT(Distance(rig.transform().position(), rigAt), 1.5f);  // it had crept on a little meanwhile
    EXPECT_TRUE(player().enabled());
    EXPECT_TRUE(Ui().joystick->object().activeSelf());
}

}  // namespace
// A rival home's signs show only while the player is within 70 m of them, and turn to the camera.
TEST_F(LunvikWorldTest, ARivalHomesSignsShowOnlyWhileThePlayerIsNear) {
    const auto homes = Scenes::FindAll<LvBotHome>();
    ASSERT_FALSE(homes.empty());
    const LvBotHome& home = *homes.front();
    const auto owner = home.textGate->object().Find<CameraFoward>();
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->activeDistance, 70);
    const Vec3 sign = home.textGate->transform().position();
    for (const float away : {60.0f, 80.0f, 65.0f}) {
        // Straight out from the sign along the floor, wherever the map lets the player stand.
        player().Teleport(Vec3{sign.x, player().transform().position().y, sign.z - away});
        RunSeconds(0.2f);
        const float apart = Distance(player().transform().position(), sign);
        EXPECT_EQ(home.textGate->enabled(), apart <= 70) << apart;
        EXPECT_EQ(home.textTime->enabled(), apart <= 70) << apart;
    }
    const auto camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_GT(glm::dot(owner->transform().forward(), camera->transform().forward()), 0.99f);
}

}  // namespace Lunvik
