#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/mode.h"
#include "modes/kelvora/player/player_controller.h"
#include "tests/modes/player_test.h"

namespace Kelvora {
namespace {

using KelvoraViews = Shared::PlayerTest;

// On the summit's rim, the points of its crown that the camera swings past fade while they are beside it.
TEST_F(KelvoraViews, TheCrownsPointsByTheCameraFade) {
    Store::SetInt("firstOpenGame", 0);  // back for another climb, past the opening flight
    Open(Mode());
    std::vector<Ref<MeshRenderer>> points;
    const auto findPoints = [&points] {
        Scenes::ForEachObject([&](Object& each) {
            if (each.name() == "Pillar" || each.name() == "spire")
                std::ranges::copy(each.FindAllInChildren<MeshRenderer>(), std::back_inserter(points));
        });
        return !points.empty();
    };
    ASSERT_TRUE(RunUntil([&] { return Level()._pThirdPersonController && findPoints(); }, 10));
    Level()._pThirdPersonController->Teleport({14, 229.5f, 58});
    int byTheEye = 0;
    for (const float yaw : {0.0f, 90.0f, 200.0f, 300.0f}) {
        Level()._CameraController->_FollowPlayer->transform().SetLocalRotation(Yaw(yaw));
        RunSeconds(0.6f);
        const Vec3 eye = Camera::Main()->transform().position();
        for (const auto& each : points) {
            if (!each->IsActiveAndEnabled() || each->bounds().DistanceTo(eye) > 2) continue;
            ++byTheEye;
            EXPECT_LT(each->alpha(), 0.5f) << each->object().name() << " looking " << yaw;
        }
    }
    EXPECT_GT(byTheEye, 0) << "the camera passed none";
}

}  // namespace
}  // namespace Kelvora
