#include "engine/input/input.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/world/check_point.h"
#include "modes/shared/camera/orbit_camera.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

// What the player sees of the chapter: a fall leaves the camera by the way.
class ViewsTest : public GlastorPlayerTest {};

// Off the side of the Robot Yard's way above its ladder: the camera stays by the floor that the player walked off,
// and the player, out of sight under it, is back at the flag at once and whole rather than watched falling through
// the sky.
TEST_F(ViewsTest, AFallIsWatchedFromTheWayAndBringsThePlayerStraightBack) {
    GameController& level = Play(ChappterType::C5);
    Player& player = *level.Player;
    Ref<checkPoint> flag;
    for (const auto& point : Scenes::FindAll<checkPoint>()) {
        if (point->ID == 1) flag = point;
    }
    ASSERT_TRUE(flag);
    const Vec3 at = flag->transform().position();
    player.transform().SetPosition(at);
    RunSeconds(1);
    const float floor = at.y;  // the flag stands on the way
    ASSERT_LT(Distance(player.transform().position(), at), 0.5f) << "standing on the way above the ladder";

    // To the right, off the edge of the way.
    Input::Device::SetKey(Key::D, true);
    ASSERT_TRUE(RunUntil([&] { return player.transform().position().y < floor - 0.5f; }, 3)) << "off the edge";
    Input::Device::SetKey(Key::D, false);
    const Transform& rig = level.cameraController->rig->transform();
    float lowestRig = Infinity;
    bool back = false;
    for (int frame = 0; frame < 90 && !back; ++frame) {
        RunFrames(1);
        lowestRig = std::min(lowestRig, rig.position().y);
        back = Distance(player.transform().position(), at) < 0.5f && !player.isDie;
    }
    EXPECT_TRUE(back) << "within a second and a half of the step off the edge";
    EXPECT_GE(lowestRig, floor - 1e-3f) << "the camera stays by the way";
    EXPECT_EQ(player.PlayerHealth->healthCur, player.PlayerHealth->health);
}

}  // namespace
}  // namespace Glastor
