#include "modes/dravik/game_controller.h"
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

}  // namespace
}  // namespace Dravik
