#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/mode.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/pavrel/world/enemies.h"
#include "modes/pavrel/world/summon_button.h"
#include "tests/modes/mode_test.h"
#include "tests/modes/shown_effects.h"

namespace Pavrel {
namespace {

using PavrelEffects = Common::ModeTest;

// The nuke's stars on the rivals and a rival's ice slap on the player are left behind when the world is taken
// again: the rivals and the player come back out of the same pools, and none of them shows an old effect.
TEST_F(PavrelEffects, NoEffectComesBackWithARivalOrThePlayerAfterTheWorldIsTakenAgain) {
    Open(Mode());
    RunSeconds(1);
    Level().EnemyController->ClearAllEnemies();
    ASSERT_TRUE(RunUntil([] { return Level().aiPlayerController->GetActiveBots().size() >= 6; }, 3));
    Ref<ButtonSummon67> nuke;
    for (const auto& pad : Scenes::FindAll<ButtonSummon67>())
        if (pad->buttonType == ButtonOnMapType::NukeAll) nuke = pad;
    ASSERT_TRUE(nuke);
    Level().player->transform().SetPosition(nuke->transform().position());
    RunFrames(3);
    const auto bots = Level().aiPlayerController->GetActiveBots();
    ASSERT_TRUE(std::ranges::all_of(bots, [](const auto& bot) { return ShowsAnEffect(bot->object()); }));
    Level().player->playerHealth->TakeDamageShowEffect(EffectType::FreezeHit);
    RunSeconds(0.5f);
    ASSERT_TRUE(ShowsAnEffect(Level().player->object()));
    const Ref<Player> before = Level().player;

    Level().SwitchToWorld(WordType::World1);
    ASSERT_TRUE(RunUntil([] { return Level().aiPlayerController->GetActiveBots().size() >= 6; }, 4));
    RunFrames(2);
    EXPECT_EQ(Level().player, before) << "the test means the same player out of its pool";
    EXPECT_FALSE(ShowsAnEffect(Level().player->object())) << "the player came back frozen";
    int reused = 0;
    for (const auto& bot : Level().aiPlayerController->GetActiveBots()) {
        reused += std::ranges::count(bots, bot);
        EXPECT_FALSE(ShowsAnEffect(bot->object())) << "a rival came back with the nuke's stars";
    }
    EXPECT_GT(reused, 0) << "the test means rivals out of the pool";
    const auto rival = Level().aiPlayerController->GetActiveBots().front();
    rival->TakeDamage(EffectType::FreezeHit);
    RunFrames(1);
    EXPECT_TRUE(ShowsAnEffect(rival->object())) << "a new hit shows";
}

}  // namespace
}  // namespace Pavrel
