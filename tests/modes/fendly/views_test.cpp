#include "modes/fendly/game_controller.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/mode.h"
#include "modes/fendly/player/player_controller.h"
#include "tests/modes/player_test.h"
#include "tests/modes/view_share.h"

namespace Fendly {
namespace {

using FendlyViews = Shared::PlayerTest;

// Caught on a ride and handed a zibbit, the player walks to one side wall of the lodge and along it to the back, then
// over to the other side wall and along that back to the door, the camera trailing as it was left by the catch.
TEST_F(FendlyViews, ALodgesWallBesideTheCameraLeavesTheViewOpen) {
    Open(Mode());
    const auto player = Controller().playerController;
    Hud().gauge.alwaysMaxBoxSpeed = true;
    player->playerAction->TestMoveBox();
    ASSERT_TRUE(RunUntil([&] { return player->isCaughtByNpc; }, 40));
    ASSERT_TRUE(RunUntil([&] { return player->isTransformed; }, 12));
    struct Leg {
        Key key;
        float seconds;
        bool alongAWall;
    };
    for (const auto [key, seconds, alongAWall] :
         {Leg{Key::A, 1, false}, Leg{Key::W, 1.5f, true}, Leg{Key::D, 3, false}, Leg{Key::S, 2, true}}) {
        Input::Device::SetKey(key, true);
        const Vec3 from = player->transform().position();
        for (float run = 0; run < seconds; run += 0.5f) {
            RunSeconds(0.5f);
            if (alongAWall) EXPECT_LE(Shared::NearShare(), 0.25f) << "at z " << player->transform().position().z;
        }
        Input::Device::SetKey(key, false);
        EXPECT_GT(FlatDistance(from, player->transform().position()), 3) << "it walked";
    }
}

}  // namespace
}  // namespace Fendly
