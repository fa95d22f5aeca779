#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "tests/modes/ormund/world_test.h"

namespace Ormund {
namespace {

// The left half belongs to the stick: only a drag begun on the right half turns the view, even when it crosses over,
// and however far it goes the pitch stays within the rig's limits.
TEST_F(OrmundWorldTest, TheLookAreaTurnsByDragsBegunOnTheRightAndKeepsThePitch) {
    const Shared::OrbitFollow& rig = *root->_CameraController;
    const auto drag = [&](Vec2 from, Vec2 to) {
        Input::Device::FingerDown(4, from);
        RunFrames(2);
        Input::Device::FingerMove(4, to);
        RunFrames(2);
        Input::Device::FingerUp(4, to);
        RunFrames(2);
    };
    const auto pitch = [&] { return DeltaAngle(0, EulerAngles(rig.po->localRotation()).x); };
    const float yaw = rig.transform().yaw();
    drag({200, 300}, {500, 300});
    EXPECT_NEAR(DeltaAngle(yaw, rig.transform().yaw()), 0, 0.01f);
    drag({1000, 300}, {400, 300});
    EXPECT_GT(std::abs(DeltaAngle(yaw, rig.transform().yaw())), 5.0f);
    for (const float by : {600.0f, -600.0f, 600.0f}) {
        drag({1000, 360 - by / 2}, {1000, 360 + by / 2});
        EXPECT_GE(pitch(), rig.minY - 0.01f);
        EXPECT_LE(pitch(), rig.maxY + 0.01f);
    }
}

// A finger that goes without lifting, as when the game loses focus, leaves the camera still.
TEST_F(OrmundWorldTest, ALostFingerLeavesTheCameraStill) {
    Transform& rig = root->_CameraController->transform();
    Input::Device::FingerDown(3, {1000, 300});
    RunFrames(2);
    Input::Device::FingerMove(3, {1080, 300});
    RunFrames(2);
    ASSERT_TRUE(root->_CameraController->_touchField->Pressed);
    Input::Device::ReleaseAll();
    RunFrames(2);
    const Quat settled = rig.rotation();
    RunFrames(30);
    EXPECT_LT(Angle(rig.rotation(), settled), 0.01f);
}

// A held zoom creeps the view in; a quick double tap on the look area springs it out again, and it stays out. One tap,
// a slow pair or a pair on a button leaves the zoom alone.
TEST_F(OrmundWorldTest, ADoubleTapOnTheLookAreaSpringsTheViewOut) {
    const auto& collider = *root->_CameraController->_cameraCollider;
    const Vec2 look{1000, 300};
    const auto jump = root->_inGamePanel->object().FindChild("Jump");
    ASSERT_TRUE(jump);
    const auto button = Inspection::TouchPoint(*jump);
    ASSERT_TRUE(button);
    const auto tap = [&](Vec2 at) {
        Input::Device::FingerDown(5, at);
        Input::Device::FingerUp(5, at);
        RunFrames(3);
    };
    Input::Device::TurnWheel(look, 1);
    RunSeconds(1.5f);
    ASSERT_LT(collider.offer, -0.2f);

    float before = collider.offer;
    tap(look);
    RunSeconds(0.6f);
    tap(look);
    tap(*button);
    tap(*button);
    RunSeconds(0.5f);
    EXPECT_LT(collider.offer, before) << "still creeping in";

    before = collider.offer;
    tap(look);
    tap(look);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(collider.offer, 1);
    const float sprung = std::abs(root->_MainCamera->transform().localPosition().z);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(collider.offer, 1);
    EXPECT_GE(std::abs(root->_MainCamera->transform().localPosition().z), sprung - 0.01f);
}

// Two fingers spread on the look area hold the view in; closed again, they let it out.
TEST_F(OrmundWorldTest, ASpreadHoldsTheViewInAndAClosingLetsItOut) {
    const auto& collider = *root->_CameraController->_cameraCollider;
    Input::Device::FingerDown(5, {950, 300});
    Input::Device::FingerDown(6, {1050, 300});
    RunFrames(2);
    Input::Device::FingerMove(5, {850, 300});
    Input::Device::FingerMove(6, {1150, 300});
    RunSeconds(1.5f);
    EXPECT_LT(collider.offer, -0.2f);
    Input::Device::FingerMove(5, {950, 300});
    Input::Device::FingerMove(6, {1050, 300});
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(collider.offer, 1);
    Input::Device::FingerUp(5, {950, 300});
    Input::Device::FingerUp(6, {1050, 300});
    RunFrames(2);
}

// A shake jitters the rig and then gives it back to the follow, where it stood.
TEST_F(OrmundWorldTest, AShakeEndsWhereItBeganAndFollowsAgain) {
    player->Teleport(player->transform().position());
    RunSeconds(1);
    const Vec3 rest = root->_CameraController->transform().localPosition();
    root->ShakeCamera(0.3f, 0.5f);
    RunFrames(3);
    EXPECT_FALSE(root->_CameraController->enabled());
    EXPECT_GT(Distance(root->_CameraController->transform().localPosition(), rest), 0.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(root->_CameraController->enabled());
    EXPECT_TRUE(root->_CameraController->_cameraCollider->enabled());
    EXPECT_LT(Distance(root->_CameraController->transform().localPosition(), rest), 0.5f);
}

// The full-screen panels fly the view round to the player's front, and back.
TEST_F(OrmundWorldTest, TheShopViewFramesThePlayerAndFliesBack) {
    ASSERT_TRUE(player->_cameraFocus);
    root->SwitchCameraShop();
    RunSeconds(0.7f);
    EXPECT_TRUE(player->_cameraFocus->focusCamera->enabled());
    EXPECT_FALSE(root->_MainCamera->enabled());
    EXPECT_FALSE(root->_CameraController->_touchField->object().IsActive());
    ASSERT_TRUE(Ui().joystickMove);
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    EXPECT_LT(Distance(player->_cameraFocus->transform().position(), player->_cameraFocus->target->position()), 0.05f);
    root->SwitchThirdPersionCamera();
    RunSeconds(0.25f);  // the stick comes back only as the view lands
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    RunSeconds(0.45f);
    EXPECT_FALSE(player->_cameraFocus->focusCamera->enabled());
    EXPECT_TRUE(root->_MainCamera->enabled());
    EXPECT_TRUE(root->_CameraController->_touchField->object().IsActive());
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
}

}  // namespace
}  // namespace Ormund
