#include <functional>
#include <map>
#include <set>

#include "engine/platform/store.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "tests/modes/ormund/world_test.h"

namespace Ormund {
namespace {

// Laden with a stolen zibbit a rival walks at seven elevenths of its pace, the freeze slowing both alike; a spike
// trap gives the zibbit back and, three seconds on, puts the rival at its own door; its name tells its look.
TEST_F(OrmundWorldTest, ALadenRivalIsSlowAndASpikeTrapSendsItToItsDoor) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    EXPECT_NE(bot.object().name().find(fmt::format("(_{})", EnumName(bot._characterType))), std::string::npos);
    bot.StopTree();
    Place(RivalSlot(2));
    NavAgent& agent = *bot._botAction->_Agent;
    for (const float freeze : {1.0f, 0.5f}) {
        Profile().boosterProfile.speedRateAI = freeze;
        RunFrames(1);
        EXPECT_FLOAT_EQ(agent.speed, 11 * freeze);  // faster than the player's 8 on foot
        ASSERT_TRUE(bot._botAction->PickUp(RivalSlot(2)));
        RunFrames(1);
        EXPECT_FLOAT_EQ(agent.speed, 7 * freeze);
        bot._botAction->RestoreStealSlot();
    }
    ASSERT_TRUE(bot._botAction->PickUp(RivalSlot(2)));
    const auto victim = bot.object().Find<TrapVictim>();
    ASSERT_TRUE(victim);
    victim->onSpikeTrap();
    EXPECT_EQ(RivalSlot(2)._state, SlotState::Full);
    RunSeconds(3.2f);
    const House& home = *root->_houseManager->houseList.at(bot._houseId);
    EXPECT_LT(Distance(Flat(bot.Position()), Flat(home.zibbitPoint->position())), 1);
}

// A rival sees the player before its eyes wherever they meet, out on the road as in its house: within its sight range
// and a cone of 120 degrees, and not behind it nor beyond the range. Its mind then goes for him.
TEST_F(OrmundWorldTest, ARivalSeesThePlayerBeforeItWhereverTheyMeet) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 20));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.ThrowOutTo({-40, 0, -8});  // by the road, far from every house
    RunFrames(1);
    const Vec3 eye = bot.Position(), ahead = bot.transform().forward(), side = bot.transform().right();
    const float range = bot._botAction->_ViewRange;
    const struct {
        Vec3 offset;
        bool seen;
    } cases[] = {
        {ahead * (range - 0.5f), true},
        {(ahead * 0.6f + side * 0.8f) * 5.0f, true},   // 53 degrees aside
        {(ahead * 0.4f - side * 0.9f) * 5.0f, false},  // 66 degrees aside
        {-ahead * 3.0f, false},
        {ahead * (range + 0.5f), false},
    };
    for (const auto& [offset, seen] : cases) EXPECT_EQ(bot.CanSee(eye + offset), seen) << offset.x << " " << offset.z;

    // Kept before its eyes on the road, the player is seen and the rival comes at him.
    EXPECT_TRUE(RunUntil(
        [&] {
            player->Teleport(bot.Position() + bot.transform().forward() * 6.0f);
            return bot._isSeenPlayer;
        },
        3));
    const Vec3 spot = player->transform().position();
    EXPECT_TRUE(RunUntil([&] { return Distance(bot.Position(), spot) < bot._botAction->_AttackRange + 0.5f; }, 4));
    // Once seen he stays seen, also behind its back.
    player->Teleport(bot.Position() - bot.transform().forward() * 3.0f);
    RunFrames(5);
    EXPECT_TRUE(bot._isSeenPlayer);
}

TEST_F(OrmundWorldTest, ARivalShopsFiftyToTwoHundredTwentyMetresFromTheRoadsStart) {
    ZibbitSpawnManager& road = *root->_zibbitSpawnManager;
    const Vec3 start = road.spawnPoint->position();
    const auto at = [&](float metres) {
        const Vec3 where = start + Vec3{0, 0, metres};
        const auto zibbit = ObjectPool::Instance().InstantiateZibbitMonster(ZibbitType::TimCheese, where);
        zibbit->SetInfo(Manager().GetRawZibbit(ZibbitType::TimCheese));
        zibbit->agent->SetEnabled(false);
        zibbit->transform().SetPosition(where);
        return zibbit;
    };
    const auto near = at(49.9f), from = at(50), to = at(220), far = at(220.1f), middle = at(120);
    struct Case {
        std::vector<Ref<ZibbitMonster>> road;
        Ref<ZibbitMonster> chosen;
    };
    for (const Case& c : {Case{{near, far}, nullptr}, Case{{to, middle, from}, from}, Case{{far, to}, to}}) {
        road.zibbits = c.road;
        EXPECT_EQ(road.GetNearestZibbitToSpawnPoint(), c.chosen);
    }
}

// A rival comes to its house on the ride it keeps, or on foot for good: none fetches one once all have moved in.
TEST_F(OrmundWorldTest, EachRivalMovesInOnTheRideItKeeps) {
    const auto rides = [](const BotController& bot) {
        return !bot.object().FindAllInChildren<VehicleForBot>().empty();
    };
    std::map<const BotController*, bool> cameOn;
    (void)RunUntil(
        [&] {
            for (const auto& bot : root->_houseManager->botLists)
                if (bot) cameOn.try_emplace(bot.Get(), rides(*bot));
            return false;
        },
        36);  // the last rival is in by then, and the houses are armed
    ASSERT_GE(cameOn.size(), 6u);
    for (const auto& bot : root->_houseManager->botLists) EXPECT_EQ(rides(*bot), cameOn.at(bot.Get()));
}

// A rival on a car or a beast sits it in the drive pose; on a carpet or a broom its legs keep still while it goes.
TEST_F(OrmundWorldTest, ARivalSitsItsRide) {
    ASSERT_TRUE(RunUntil([&] { return root->_houseManager->botLists.size() >= 6; }, 40));
    int riders = 0;
    for (const auto& bot : root->_houseManager->botLists) {
        const auto rides = bot->object().FindAllInChildren<VehicleForBot>();
        if (rides.empty() || bot->_botAction->IsCarrying()) continue;
        ++riders;
        const VehicleType type = rides.front()->vehicleType;
        SCOPED_TRACE(EnumName(type));
        const PlayerAnimType pose = type == VehicleType::CandyCar ? PlayerAnimType::DriveCar
                                    : type == VehicleType::FlyingCarpet || type == VehicleType::MagicBroom
                                        ? PlayerAnimType::Normal
                                        : PlayerAnimType::DriveDragon;
        EXPECT_EQ(bot->_botAction->_MoveId, static_cast<int>(pose));
        if (pose == PlayerAnimType::Normal) {
            Shared::WalkTo(*bot->_botAction->_Agent, bot->Position() + Vec3{0, 0, 6});
            RunFrames(10);
            EXPECT_FALSE(bot->_botAction->_IsMove);
        }
    }
    EXPECT_GT(riders, 0);
}

/// The mode entered in the other world.
class OrmundCubelandTest : public OrmundWorldTest {
protected:
    void SetUp() override {
        Store::SetInt("game_m", static_cast<int>(GameMode::Cubeland));
        OrmundWorldTest::SetUp();
    }
};

// The rivals of the other world wear its outfits, drawn by their weights.
TEST_F(OrmundCubelandTest, RivalsWearTheOutfitsOfTheirWorld) {
    ASSERT_EQ(root->sceneMode, GameMode::Cubeland);
    ASSERT_TRUE(RunUntil([&] { return root->_houseManager->botLists.size() >= 6; }, 40));
    const auto& table = Manager().tables.rawAIOCubelandutfit;
    for (const auto& bot : root->_houseManager->botLists) {
        const RawAIOutfit* row = table.Find(bot->_characterType);
        EXPECT_TRUE(row && row->Rate > 0) << EnumName(bot->_characterType);
    }
    std::map<CharacterType, int> drawn;
    for (int i = 0; i < 600; ++i) ++drawn[root->_houseManager->GetCharacterType()];
    EXPECT_GT(drawn[CharacterType::Boy_Cubeland_Default_1], 3 * drawn[CharacterType::Boy_Cubeland_Vampire]);
    EXPECT_EQ(drawn[CharacterType::Default], 0);
}

// Left alone for ten minutes, every rival keeps at its trade: it buys on the road, steals, takes home and locks its
// house, and none stands stuck.
TEST_F(OrmundWorldTest, RivalsLeftAloneKeepBuyingStealingAndLocking) {
    constexpr float Minutes = 10, Step = 0.5f, StuckTime = 90;  // seconds without moving that count as stuck
    ASSERT_TRUE(RunUntil([&] { return root->_houseManager->botLists.size() >= 6; }, 40));
    player->Teleport({0, 0, -58});  // out of everyone's way
    struct Trade {
        std::set<const ZibbitMonster*> bought;
        int thefts = 0, deposits = 0, locks = 0;
        Ref<ZibbitMonster> load;  // what it carries
        bool locked = false;
        Vec3 where{};
        double still = 0;  // since when it has not moved
    };
    const auto& bots = root->_houseManager->botLists;
    std::map<int, Trade> trades;  // by house
    for (const auto& bot : bots) trades[bot->_houseId] = {.where = bot->Position(), .still = Time::Now()};
    for (double end = Time::Now() + Minutes * 60; Time::Now() < end;) {
        RunSeconds(Step);
        for (const auto& bot : bots) {
            Trade& trade = trades[bot->_houseId];
            const auto load = bot->_botAction->IsCarrying() ? bot->_botAction->_StealSlot->_zibbitMonster : nullptr;
            if (load && !trade.load) ++trade.thefts;
            // One that it lost to a hit or a trap went back where it came from: a deposit stands in its own house.
            if (!load && trade.load && trade.load->slot && trade.load->slot->_house->houseID == bot->_houseId)
                ++trade.deposits;
            trade.load = load;
            const bool locked = !root->_houseManager->houseList.at(bot->_houseId)->IsUnlocked();
            trade.locks += locked && !trade.locked;
            trade.locked = locked;
            if (Distance(trade.where, bot->Position()) > 1) trade.where = bot->Position(), trade.still = Time::Now();
            EXPECT_LT(Time::Now() - trade.still, StuckTime) << bot->object().name() << " stands stuck";
        }
        for (const auto& zibbit : root->_zibbitSpawnManager->zibbitParent->object().FindAllInChildren<ZibbitMonster>())
            if (zibbit->isMoveToSlot && zibbit->slot && trades.contains(zibbit->slot->_house->houseID))
                trades[zibbit->slot->_house->houseID].bought.insert(zibbit.Get());
    }
    for (const auto& bot : bots) {
        const Trade& trade = trades[bot->_houseId];
        SCOPED_TRACE(bot->object().name());
        EXPECT_GE(trade.bought.size(), 2u);
        EXPECT_GE(trade.thefts, 2);
        EXPECT_GE(trade.deposits, 1);
        EXPECT_GE(trade.locks, 2);
    }
}

/// One rival left to itself: the minds of the others are kept at rest and every other house stays locked, except
/// one that a case opens.
class OrmundRivalMindTest : public OrmundWorldTest {
protected:
    void SetUp() override {
        OrmundWorldTest::SetUp();
        ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
        bot = root->_houseManager->botLists.front();
        player->Teleport({0, 0, -58});  // out of its sight
    }

    bool RunAlone(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                for (const auto& other : root->_houseManager->botLists)
                    if (other != bot) other->StopTree();
                for (const auto& house : root->_houseManager->houseList)
                    if (house->houseID != bot->_houseId && house.Get() != open && house->IsUnlocked())
                        house->SetLockDoor();
                return done();
            },
            seconds);
    }

    House& Own() const { return *root->_houseManager->houseList.at(bot->_houseId); }
    const std::vector<Ref<Slot>>& OwnSlots() const { return Own().floors[0]->floorSlots; }
    int FullSlots() const {
        return static_cast<int>(std::ranges::count_if(OwnSlots(), [](const auto& slot) { return slot->IsFull(); }));
    }
    void FillOwnFloor() {
        for (const auto& slot : OwnSlots())
            if (slot->IsEmpty()) Place(*slot);
    }
    /// Its mind afresh, with these wishes.
    void Restart(bool canBuy, bool canSteal) {
        bot->StopTree();
        bot->_canBuyZibbit = canBuy;
        bot->_canStealZibbit = canSteal;
        bot->StartTree();
    }

    Ref<BotController> bot;
    const House* open = nullptr;
};

// With floor 1 full, a rival makes room, five zibbits sold, for what it brings home (at once, before it walks) and
// once it has locked up; one that sets out to buy, its house locked, sells nothing and buys nothing.
TEST_F(OrmundRivalMindTest, AFullFloorIsSoldOffForALoadOrALockButNotForAPurchase) {
    const struct {
        const char* name;
        bool carrying, buying;
        float seconds;
        bool sold;
    } cases[] = {
        {"buying", false, true, 20, false},  // before it turns to locking up, at its pace
        {"bringing one home", true, false, 0.5f, true},
        {"locking up", false, false, 90, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bot->StopTree();
        FillOwnFloor();
        const int full = FullSlots();
        ASSERT_EQ(full, std::ssize(OwnSlots()));
        Ref<ZibbitMonster> load;
        if (c.carrying) {
            load = Place(HomeSlot(0));
            ASSERT_TRUE(bot->_botAction->PickUp(HomeSlot(0)));
        }
        Own().StopLockBase();
        if (c.buying) Own().SetLockDoor();  // no lock-up to sell for
        const auto onTheRoad = root->_zibbitSpawnManager->zibbits.size();
        Restart(c.buying, false);
        EXPECT_EQ(RunAlone([&] { return FullSlots() < full; }, c.seconds), c.sold);
        if (c.sold) EXPECT_EQ(FullSlots(), full - 5);
        if (!c.carrying) EXPECT_FALSE(Own().IsUnlocked());
        if (c.buying) EXPECT_GE(root->_zibbitSpawnManager->zibbits.size() + 1, onTheRoad);
        if (load) {
            EXPECT_TRUE(RunAlone([&] { return !bot->_botAction->IsCarrying(); }, 60));
            ASSERT_TRUE(load->slot);
            EXPECT_EQ(load->slot->_house->houseID, bot->_houseId);
            EXPECT_TRUE(std::ranges::count(OwnSlots(), load->slot));  // floor 1
        }
    }
}

// Within 5 m, in space, of a zibbit in someone else's open house a rival takes it there and then; a little farther it
// still has to walk.
TEST_F(OrmundRivalMindTest, ARivalTakesAZibbitFromFiveMetresAway) {
    House& theirs = *root->_houseManager->houseList.at(bot->_houseId == 0 ? 1 : 0);
    open = &theirs;
    theirs.StopLockBase();
    Own().SetLockDoor();  // nothing to lock up for
    RunAlone([] { return true; }, 1);
    ASSERT_TRUE(theirs.IsUnlocked());
    for (const auto& slot : theirs.floors[0]->floorSlots)
        if (slot->IsFull()) slot->Sell();
    Slot& slot = *theirs.floors[0]->floorSlots.at(3);
    const auto zibbit = Place(slot);
    const Vec3 at = zibbit->transform().position();
    const Vec3 inwards = Normalized(Flat(theirs.GetCollectionTransform().position() - at));
    for (const auto& [away, taken] : {std::pair{4.6f, true}, std::pair{5.8f, false}}) {
        SCOPED_TRACE(away);
        bot->StopTree();
        bot->_botAction->RestoreStealSlot();
        bot->ThrowOutTo(at + inwards * away);
        RunFrames(1);
        ASSERT_NEAR(Distance(bot->Position(), at), away, 0.3f);
        Restart(false, true);
        RunAlone([] { return false; }, 0.1f);
        EXPECT_EQ(bot->_botAction->IsCarrying(), taken);
    }
}

// A rival that wishes neither to buy nor to steal comes to both in time, drawn as its pauses end.
TEST_F(OrmundRivalMindTest, ThePausesOfARivalGiveItTheWishToBuyAndToSteal) {
    Restart(false, false);
    bool buy = false, steal = false;
    RunAlone(
        [&] {
            buy |= bot->_canBuyZibbit;
            steal |= bot->_canStealZibbit;
            return buy && steal;
        },
        120);
    EXPECT_TRUE(buy);
    EXPECT_TRUE(steal);
}

// A rival that has the player within reach swings at him once every two seconds, however quickly its swing ends.
TEST_F(OrmundRivalMindTest, ARivalInReachSwingsEveryTwoSeconds) {
    Own().SetLockDoor();  // nothing to lock up for
    Restart(false, false);
    bot->ThrowOutTo({-40, 0, -8});  // by the road, far from every house
    RunFrames(1);
    BotAction& hands = *bot->_botAction;
    int swings = 0;
    bool swinging = false;
    double first = -1;
    const auto keepInReach = [&] {
        player->Teleport(bot->Position() + bot->transform().forward() * 1.2f);
        Action().IsHit = false;
        if (hands.IsAttacking() && !swinging) {
            ++swings;
            if (first < 0) first = Time::Now();
        }
        swinging = hands.IsAttacking();
    };
    ASSERT_TRUE(RunAlone(
        [&] {
            keepInReach();
            return swings > 0;
        },
        4));
    RunAlone(
        [&] {
            keepInReach();
            return Time::Now() - first >= 5.5;
        },
        6);
    EXPECT_EQ(swings, 3);  // at 0, 2 and 4 s
}

// A rival in a fight turns to the player at 360 degrees a second at most: half a turn takes half a second.
TEST_F(OrmundRivalMindTest, ARivalTurnsToItsTargetAtMostAFullTurnASecond) {
    Own().SetLockDoor();  // nothing to lock up for
    Restart(false, false);
    bot->ThrowOutTo({-40, 0, -8});  // by the road, far from every house
    RunFrames(1);
    ASSERT_TRUE(RunAlone(
        [&] {
            player->Teleport(bot->Position() + bot->transform().forward() * 1.2f);
            Action().IsHit = false;
            return bot->_botAction->IsAttacking();
        },
        4));
    const Vec3 behind = bot->Position() - bot->transform().forward() * 1.2f;
    player->Teleport(behind);
    const Quat before = bot->transform().rotation();
    RunAlone([] { return false; }, 0.1f);
    const float turned = Angle(before, bot->transform().rotation());
    EXPECT_GT(turned, 20);
    EXPECT_LT(turned, 45);  // 36 in a tenth of a second, give or take a frame
    RunAlone(
        [&] {
            player->Teleport(behind);
            Action().IsHit = false;
            return false;
        },
        0.5f);
    EXPECT_LT(Angle(bot->transform().forward(), Flat(behind - bot->Position())), 5);
}

}  // namespace
}  // namespace Ormund
