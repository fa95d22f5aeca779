#include "hub/game_manager.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/mode.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/rivals/bot.h"
#include "modes/dravik/rivals/spawn_bot_manager.h"
#include "modes/dravik/world/map_manager.h"
#include "tests/modes/mode_test.h"

namespace Dravik {
namespace {

using Ormund::WeaponType;

class DravikBotTest : public Common::ModeTest {
protected:
    DravikBotTest() {
        Open(Mode());
        RunSeconds(1);
    }

    static SpawnBotManager& Spawner() { return *Controller().mapManager->spawnBotManager; }
    static dkPlayerController& Player() { return *Controller()._pThirdPersonController; }
    static Vec3 PlaceOf(const Component& part) { return part.transform().position(); }

    static DkBotController& NearestBot() {
        DkBotController* nearest = nullptr;
        for (const auto& bot : Spawner().aliveBots)
            if (!nearest || Distance(PlaceOf(*bot), PlaceOf(Player())) < Distance(PlaceOf(*nearest), PlaceOf(Player())))
                nearest = bot.Get();
        return *nearest;
    }
};

TEST_F(DravikBotTest, ABotThatAttacksTheNearbyPlayerKnocksItBack) {
    DkBotController& bot = NearestBot();
    bot.transform().SetPosition(PlaceOf(Player()) + Vec3{0, 0, 4});
    RunFrames(2);
    const Vec3 before = PlaceOf(Player());
    bool wasHit = false;
    for (int tries = 0; tries < 6 && !wasHit; ++tries) {
        bot.ChangeState(std::make_unique<BotAttackState>());
        wasHit = RunUntil([&] { return Player()._pThirdPersonAction->IsHit; }, 3);
    }
    ASSERT_TRUE(wasHit) << bot.currentStateName;
    RunSeconds(1.2f);
    EXPECT_GT(Distance(PlaceOf(Player()), before), 4);
}

TEST_F(DravikBotTest, ABotPooledInTheMiddleOfAHitComesBackReady) {
    DkBotController& bot = NearestBot();
    Hud().buttonWeapon->weaponType = WeaponType::CosmicSlap;  // a stun, then a throw
    auto& action = bot.object().Get<DkBotAction>();
    action.TakeDamage(NewObject("Attacker", PlaceOf(bot) + Axis::Right), true);
    RunSeconds(0.2f);
    ASSERT_TRUE(action.isDisabled);
    const Ref<DkBotController> same(bot);
    Pool().DestroyBot(same);
    RunSeconds(3);  // the stun and the throw would have ended by now

    Ref<DkBotController> again;
    for (int look = 0; look < Pool().botLookCount && again != same; ++look) {
        again = Pool().allBots.Take(look, {0, 0, -2});
        if (again != same) Pool().DestroyBot(again);
    }
    ASSERT_EQ(again, same) << "its own template's pool gives it back";
    Spawner().aliveBots.push_back(again);
    const Vec3 where = PlaceOf(*again);
    RunFrames(2);
    EXPECT_FALSE(again->botAction->isDisabled);
    EXPECT_FALSE(again->botAction->IsHitAttack());
    EXPECT_FALSE(again->isTraversingLink);
    EXPECT_NE(again->currentStateName, "HitInterrupted");
    RunSeconds(0.3f);
    EXPECT_LT(Distance(PlaceOf(*again), where), 3) << "no throw of its last life moves it";
}

TEST_F(DravikBotTest, BotsChaseThePlayerThatIsThereNow) {
    DkBotController& bot = NearestBot();
    SkinProfile().SetChoosedSkin(CharacterType::Adventurer);
    Controller().RebuildPlayer();
    RunSeconds(0.5f);
    ASSERT_TRUE(bot.target());
    EXPECT_EQ(bot.target(), Ref(Player().transform()));
}

TEST_F(DravikBotTest, TheCrowdGrowsAtSixShrinksAtFifteenAndNeverLeavesThoseBounds) {
    SpawnBotManager& spawner = Spawner();
    while (spawner.LiveCount() > spawner.minBotLimit) spawner.RemoveOneBot();
    spawner.RemoveOneBot();
    EXPECT_EQ(spawner.LiveCount(), 6);
    spawner.ChangeBotCount();
    EXPECT_EQ(spawner.LiveCount(), 7);
    while (spawner.LiveCount() < spawner.maxBotLimit) spawner.SpawnOneBot();
    spawner.SpawnOneBot();
    EXPECT_EQ(spawner.LiveCount(), 15);
    spawner.ChangeBotCount();
    EXPECT_EQ(spawner.LiveCount(), 14);
}

TEST_F(DravikBotTest, ABotThatRunsButGoesNowhereGivesUpAndChoosesAgain) {
    DkBotController& bot = NearestBot();
    bot.ChangeState(std::make_unique<BotRunState>());
    ASSERT_EQ(bot.currentStateName, "BotRunState");
    const Vec3 held = PlaceOf(bot);  // as a corner would hold it, while its agent keeps pushing
    for (int frame = 0; frame < 180 && bot.currentStateName == "BotRunState"; ++frame) {
        bot.transform().SetPosition(held);
        RunFrames(1);
    }
    EXPECT_NE(bot.currentStateName, "BotRunState") << "given up within three seconds";
}

TEST_F(DravikBotTest, LeftAloneForTenMinutesTheyRoamChaseAndNoneIsStuck) {
    std::set<const DkBotController*> attacked;
    std::set<int> counts;
    for (int stretch = 0; stretch < 20; ++stretch) {
        std::map<const DkBotController*, Vec3> starts;
        for (const auto& bot : Spawner().aliveBots) starts[bot.Get()] = PlaceOf(*bot);
        for (int second = 0; second < 30; ++second) {
            RunSeconds(1);
            for (const auto& bot : Spawner().aliveBots)
                if (bot->currentStateName == "BotAttackState") attacked.insert(bot.Get());
        }
        const int count = Spawner().LiveCount();
        counts.insert(count);
        ASSERT_GE(count, 6);
        ASSERT_LE(count, 15);
        for (const auto& bot : Spawner().aliveBots) {
            const auto start = starts.find(bot.Get());
            if (start == starts.end()) continue;  // it came in this stretch
            EXPECT_GT(Distance(PlaceOf(*bot), start->second), 1)
                << bot->currentStateName << " in stretch " << stretch << " at " << PlaceOf(*bot).x << ", "
                << PlaceOf(*bot).y << ", " << PlaceOf(*bot).z;
            EXPECT_GT(PlaceOf(*bot).y, -1) << "on the island";
        }
    }
    EXPECT_FALSE(attacked.empty()) << "some came for the player who stood at the start";
    EXPECT_GT(counts.size(), 1u) << "the crowd changes every two minutes";
}

}  // namespace
}  // namespace Dravik
