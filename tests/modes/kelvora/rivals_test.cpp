/*
 * Watches the bots climb, slaps them and reuses them, judging each by its position, its current
 * node and the name of its state. The fixture waits past the spawn delay, so the tests begin with
 * the bots already out. A slap goes through the same damage call whichever weapon is chosen, and
 * the weapon itself is read from the HUD button, which is why it is set there first.
 */
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/mode.h"
#include "modes/kelvora/rivals/bot.h"
#include "modes/kelvora/rivals/bot_action.h"
#include "modes/kelvora/rivals/spawn_bot_manager.h"
#include "tests/modes/mode_test.h"

namespace Kelvora {
namespace {

using Ormund::WeaponType;

class KelvoraBotTest : public Common::ModeTest {
protected:
    KelvoraBotTest() {
        Open(Mode());
        RunSeconds(Level().timeDelaySpawnBot + 8);
    }

    static const auto& Bots() { return Level().SpawnBotManager->allBots; }
    static Vec3 PlaceOf(const kvBotController& bot) { return bot.transform().position(); }

    // The attacker is a new object beside the bot, and the throw goes away from it: one placed at
    // Back sends the bot Forward.
    static void Slap(kvBotController& bot, WeaponType weapon, Vec3 from = Axis::Right) {
        Hud().buttonWeapon->weaponType = weapon;
        bot.object().Get<kvBotAction>().TakeDamage(NewObject("Attacker", PlaceOf(bot) + from), true);
    }

    /// Whether it gets to three more nodes.
    bool WalksOn(const kvBotController& bot) {
        for (int leg = 0; leg < 3; ++leg) {
            // The node is captured by value as each leg starts, so the wait ends at a different
            // node. A moment without a node does not count as an arrival.
            if (!RunUntil([&, last = bot.currentNode] { return bot.currentNode && bot.currentNode != last; }, 20))
                return false;
        }
        return true;
    }
};

TEST_F(KelvoraBotTest, LeftAloneForTenMinutesTheyClimbToTheSummitAndNoneStandsStill) {
    ASSERT_EQ(Bots().size(), 15u);
    float summit = 0, highest = 0;
    for (const auto& node : Level().agentController->Nodes()) summit = std::max(summit, node->position().y);
    // Thirty stretches of 20 seconds make the ten minutes. In each one, a bot drops off the
    // waiting list once it is gone, inactive or more than 5 units from where it began, and the
    // list must be empty at the end.
    for (int stretch = 0; stretch < 30; ++stretch) {
        auto waiting = Bots();
        std::map<const kvBotController*, Vec3> starts;
        for (const auto& bot : waiting) starts[bot.Get()] = PlaceOf(*bot);
        for (int second = 0; second < 20; ++second) {
            RunSeconds(1);
            std::erase_if(waiting, [&](const auto& bot) {
                // The test for an empty reference comes first, since a bot may be destroyed while
                // its reference is still in the copied list.
                return !bot || !bot->object().IsActive() || Distance(PlaceOf(*bot), starts[bot.Get()]) > 5;
            });
            for (const auto& bot : Bots()) highest = std::max(highest, PlaceOf(*bot).y);
        }
        ASSERT_TRUE(waiting.empty()) << waiting.front()->currentStateName() << " in stretch " << stretch;
    }
    EXPECT_GT(summit, 50);
    EXPECT_GE(highest, summit - 0.1f);
    EXPECT_GE(Bots().size(), 10u);
}

TEST_F(KelvoraBotTest, ItWalksOnAfterAnySlapInAnyState) {
    kvBotController& bot = *Bots().front();
    for (const WeaponType weapon : {WeaponType::None, WeaponType::InfinitySlap}) {
        for (const std::string_view state : {"BotMoveState", "BotJumpState", "BotClimbState", "BotIdleState"}) {
            SCOPED_TRACE(fmt::format("{} in {}", weapon, state));
            Level().SpawnBotManager->minBots = 99;  // nobody leaves
            ASSERT_TRUE(RunUntil([&] { return bot.currentStateName() == state; }, 600));
            Slap(bot, weapon);
            // The slap leaves the bot without a state, and it must find one again to reach three
            // more nodes.
            EXPECT_FALSE(bot.currentState());
            EXPECT_TRUE(WalksOn(bot));
        }
    }
}

TEST_F(KelvoraBotTest, AGreatSlapThrowsItOffTheTowerAndItFalls) {
    kvBotController& bot = *Bots().front();
    // A height above 8 leaves room to fall, and the walking state gives a settled starting place.
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(bot).y > 8 && bot.currentStateName() == "BotMoveState"; }, 100));
    const Vec3 start = PlaceOf(bot);
    Slap(bot, WeaponType::CosmicSlap, Axis::Back);
    RunSeconds(0.5f);
    // For the first half second the bot stays where it was hit; the throw of 13 units follows, and
    // the ground at 0 stops the fall.
    EXPECT_TRUE(IsNear(PlaceOf(bot), start));
    RunSeconds(3);
    EXPECT_TRUE(IsNear(Flat(PlaceOf(bot)), Flat(start) + Axis::Forward * 13.0f, 0.6f));
    EXPECT_LT(PlaceOf(bot).y, start.y - 2);
    EXPECT_GT(PlaceOf(bot).y, -0.1f);
}

TEST_F(KelvoraBotTest, ReusedBotsStartAfreshFromTheBase) {
    RunSeconds(60);
    const auto old = Bots();
    // Every second bot, eight out of fifteen, is hit shortly before the respawn, so some return to
    // the pool while still affected by a slap.
    for (int i = 0; i < 15; i += 2) Slap(*old[i], WeaponType::CosmicSlap);
    RunSeconds(1.5f);
    Level().SpawnBotManager->initialBots = 60;  // enough for some to come out of the pool
    Level().SpawnBotManager->spawnDelay = 0;
    Level().SpawnBotManager->RespawnAllBots();
    RunSeconds(1.2f);

    int reused = 0;
    for (const auto& bot : old) {
        // Bots that were not brought back are skipped; the count at the end makes sure that enough
        // were checked.
        if (!bot || !bot->object().IsActive()) continue;
        ++reused;
        EXPECT_LT(bot->currentNode->position().y, 3);
        EXPECT_FALSE(bot->effStun->IsActive() || bot->object().Get<kvBotAction>().IsHitAttack());
        EXPECT_TRUE(bot->currentState());
    }
    EXPECT_GT(reused, 3);
}

}  // namespace
}  // namespace Kelvora
