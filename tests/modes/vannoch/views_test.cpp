#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/mode.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/rivals/bot_controller.h"
#include "tests/modes/player_test.h"

namespace Vannoch {
namespace {

using VannochViews = Shared::PlayerTest;

// A rival that stands between the camera and the player fades whole, the slap in its hand too.
TEST_F(VannochViews, ARivalInTheWayFadesWhole) {
    Open(Mode());
    ASSERT_TRUE(RunUntil([] { return Level().player && !Scenes::FindAll<BotController1>().empty(); }, 5));
    const auto player = Level().player;
    const auto rival = Scenes::FindAll<BotController1>().front();
    const auto camera = Camera::Main();
    for (int frame = 0; frame < 90; ++frame) {
        // Kept between them, a little below the line of sight, as one walking behind the player would be.
        const Vec3 eye = camera->transform().position(), at = player->transform().position();
        rival->transform().SetPosition(Lerp(at, Flat(eye) + Axis::Up * at.y, 0.3f));
        RunFrames();
    }
    const auto drawn = rival->object().FindAllInChildren<MeshRenderer>();
    ASSERT_FALSE(drawn.empty());
    for (const auto& each : drawn) {
        if (each->IsActiveAndEnabled()) EXPECT_LT(each->alpha(), 0.5f) << each->object().name();
    }
}

}  // namespace
}  // namespace Vannoch
