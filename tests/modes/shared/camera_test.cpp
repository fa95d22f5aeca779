/*
 * Camera rigs are built in a bare scene, driven frame by frame with touches or direct turns, and
 * judged by where they stand and look. The orbit rig is checked against a solid pillar and for its
 * turning rate, the shake for where it ends, and the strafe camera for its pose, its limits and a
 * missing reference. The last test follows the camera's layer mask as the view switches between
 * first and third person. Time scale is global, so the test that changes it puts it back before
 * going on.
 */
#include "art/layers.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "hub/content/kit.h"
#include "modes/shared/camera/first_person.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/camera/shake_camera.h"
#include "modes/shared/camera/strafe_camera.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using CameraKit = EngineTest;

TEST_F(CameraKit, AnOrbitRigTurnedTowardsAPillarStaysOutOfIt) {
    Ref<OrbitFollow> rig;
    Ref<Camera> camera;
    Build([&] {
        rig = NewObject("Rig").Add<OrbitFollow>();
        camera = rig->BuildRig(9, 15);
    });
    rig->SetTarget(NewObject("Player", {0, 2.2f, 0}));
    const LayerMask solids = LayerMask::Of(Art::Layers::Ground);
    // The pillar reaches from z 3.3 to 4.7. The camera hangs behind the rig, so at a yaw of 180 it
    // would swing out towards positive z, straight into the pillar.
    NewObject("Pillar", {0, 0, 4}).SetLayer(Art::Layers::Ground).Add<BoxCollider>(Vec3{1.4f, 12, 1.4f});
    // A turn of the rig through the pillar, as a drag would make it, in steps of 4 degrees a frame.
    for (float yaw = 90; yaw <= 270; yaw += 4) {
        rig->transform().SetLocalRotation(Yaw(yaw));
        RunFrames();
        const Vec3 eye = camera->transform().position();
        // The sphere tells whether the eye is in or against the pillar; the ray below tells
        // whether the pillar stands between the eye and the rig. An eye that came out on the far
        // side would pass the first check and fail the second.
        ASSERT_FALSE(Physics::CheckSphere(eye, 0.09f, solids)) << "at a yaw of " << yaw;
        ASSERT_FALSE(Physics::Raycast(eye, rig->transform().position() - eye,
                                      Distance(eye, rig->transform().position()), solids, Triggers::Ignore))
            << "at a yaw of " << yaw;
    }
}

TEST_F(CameraKit, AnOrbitRigTurnsByTheDragAloneOrByTheDragOverTime) {
    struct Case {
        bool byFrameTime;
        float speedRotate, timeScale, degrees;  // turned by a drag of 10 pixels a frame, over 6 frames
    };
    // Six frames of 10 pixels make 60 pixels. By frame time that is 60 * 12 / 60 = 12 degrees, and
    // 6 at half speed; by the drag alone it is 60 * 0.2 = 12 at both time scales.
    for (const Case& each :
         {Case{true, 12, 1, 12}, Case{true, 12, 0.5f, 6}, Case{false, 0.2f, 1, 12}, Case{false, 0.2f, 0.5f, 12}}) {
        Ref<OrbitFollow> rig;
        Build([&] {
            rig = NewObject("Rig").Add<OrbitFollow>();
            rig->BuildRig(9, 15);
            rig->_touchField = NewObject("Touch").Add<Pavrel::TouchField>();
        });
        rig->turnByFrameTime = each.byFrameTime;
        rig->speedRotate = each.speedRotate;
        rig->SetTarget(NewObject("Player", {0, 2, 0}));
        // One frame passes with the target set before the yaw is read, so that the difference
        // measured below comes from the drag.
        RunFrames();
        Time::SetScale(each.timeScale);
        const float before = rig->transform().yaw();
        for (int frame = 0; frame < 6; ++frame) {
            rig->_touchField->TouchDist = {10, 0};
            RunFrames();
        }
        Time::SetScale(1);
        EXPECT_NEAR(DeltaAngle(before, rig->transform().yaw()), each.degrees, 0.05f)
            << (each.byFrameTime ? "by frame time" : "by the drag") << ", time at " << each.timeScale;
    }
}

TEST_F(CameraKit, AShakeReturnsToWhereItBeganAndACutOffOneDoesNot) {
    auto& shake = NewObject("Camera", {0, 0, -5}).Add<ShakeCamera>();
    int starts = 0, ends = 0;
    shake.StartShake(0.5f, 0.3f, {&owner, [&] { ++starts; }}, {&owner, [&] { ++ends; }});
    RunFrames(3);
    const Vec3 displaced = shake.transform().localPosition();
    EXPECT_LE(Distance(displaced, {0, 0, -5}), 0.3f + 1e-4f);
    EXPECT_GT(Distance(displaced, {0, 0, -5}), 0);

    // Three frames in, the first shake is still running. The second takes the displaced position
    // as its origin, so it settles there and not at {0, 0, -5}.
    shake.StartShake(0.5f, 0.3f, {}, {&owner, [&] { ++ends; }});  // from where the first one left it
    // At 0.4 of its 0.5 seconds the shake still moves within 0.3 of its origin; 0.2 seconds more
    // take it past its end, where it must be back exactly.
    RunSeconds(0.4f);
    EXPECT_LE(Distance(shake.transform().localPosition(), displaced), 0.3f + 1e-4f);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(shake.transform().localPosition(), displaced));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);  // the cut-off one never ends
}

// Sets up a camera strafe with its references in place but leaves Initialize to the test, which
// can first move the aim, change the zoom or take a reference away.
class Strafe : public EngineTest {
protected:
    Strafe() {
        Build([&] { field = Common::AddTouchField(NewObject().Add<Canvas>().object()); });
        player = NewObject("Player");
        shoulder = player->AddChild("Shoulder", {0.5f, 1.6f, 0});
        aim = player->AddChild("Aim", {0.5f, 1.6f, 10});
        strafe = NewObject("Camera").Add<CameraStrafe>();
        strafe->aimAtPoint = aim;
        strafe->shoulderPoint = shoulder;
        strafe->playerRoot = player;
        strafe->touchField = field;
    }

    // Puts a finger down on the right of the screen, moves it and lifts it, with a frame after
    // each step so that the touch field sees them one at a time.
    void Drag(Vec2 by) {
        Input::Device::FingerDown(0, {900, 300});
        RunFrames();
        Input::Device::FingerMove(0, Vec2{900, 300} + by);
        RunFrames();
        Input::Device::ReleaseAll();
        RunFrames();
    }

    Ref<Pavrel::TouchField> field;
    Ref<Object> player, shoulder, aim;
    Ref<CameraStrafe> strafe;
};

TEST_F(Strafe, LooksFromTheShoulderAndTurnsThePlayerWithTheDrag) {
    // The aim is 10 metres ahead and 10 * tan(20°), about 3.64, above the shoulder. Looking up is
    // a negative pitch, hence the -20 below.
    aim->SetPosition({0.5f, 1.6f + 10 * std::tan(Radians(20.0f)), 10});  // 20 degrees up
    strafe->zoomOffset = 2;                                              // beyond the limit of 0.5
    strafe->Initialize();
    EXPECT_NEAR(strafe->pitch(), -20, 0.01f);
    EXPECT_TRUE(IsNear(strafe->transform().position(), shoulder->position() - 0.5f * strafe->transform().forward()));
    // The aim point does not stay where it was put: it is carried out to 20 metres from the
    // shoulder along the line of view.
    EXPECT_TRUE(IsNear(aim->position(), shoulder->position() + strafe->transform().forward() * 20.0f, 1e-2f));

    Drag({10, 0});
    // Ten pixels turn the view by 1.2 degrees, and the player's body turns by the same yaw.
    EXPECT_NEAR(strafe->yaw(), 1.2f, 0.01f);
    EXPECT_NEAR(player->yaw(), 1.2f, 0.01f);
    // Drags of 2000 pixels run far past the limits, so the pitch must stop exactly at 70 looking
    // down and then at -35 looking up.
    for (const float drag : {-2000.0f, 2000.0f}) {
        Drag({0, drag});
        EXPECT_FLOAT_EQ(strafe->pitch(), drag > 0 ? -35 : 70);  // a drag upwards looks up
    }
}

// Without its touch field the camera logs the lack and stays at the origin, and the player is not
// turned, though frames go on running.
TEST_F(Strafe, WaitsForItsReferences) {
    LogCapture log;
    strafe->touchField = nullptr;
    strafe->Initialize();
    RunFrames(2);
    EXPECT_TRUE(log.Has("camera strafe missing required refs"));
    EXPECT_TRUE(IsNear(strafe->transform().position(), {}));
    EXPECT_NEAR(player->yaw(), 0, 1e-4f);
}

TEST_F(CameraKit, FromTheEyesThePlayerIsNotDrawnAndAStandInIs) {
    auto& camera = NewObject("Main").Add<Camera>();
    auto& view = NewObject("Rig").Add<FirstPersonView>();
    view.camera = camera;
    view._playerFake = NewObject("Hands");
    view._playerFake->SetActive(false);

    view.ChangeCamType(CamType::first_person);
    EXPECT_FALSE(camera.layers.Has(Art::Layers::Player));
    EXPECT_TRUE(camera.layers.Has(Art::Layers::Ground));
    EXPECT_TRUE(view._playerFake->IsActive());
    view.ChangeCamType(CamType::third_person);
    EXPECT_TRUE(camera.layers.Has(Art::Layers::Player));
    EXPECT_FALSE(view._playerFake->IsActive());

    // The mask must come through unknown numbers and names unchanged: 40 is beyond the 32 bits of
    // a layer mask, -1 is below it, and "Nowhere" is not a layer's name.
    const LayerMask before = camera.layers;
    view.DisableLayer(40);  // no such layer
    view.EnableLayer(-1);
    view.DisableLayer("Nowhere");
    EXPECT_EQ(camera.layers, before);

    constexpr int Water = 12;
    // The name has to be registered before it is used, since layers given by name are looked up at
    // run time.
    LayerNames::Set(Water, "Water");
    view.DisableLayer("Water");
    EXPECT_FALSE(camera.layers.Has(Water));
    view.EnableLayer("Water");
    EXPECT_EQ(camera.layers, before);
}

}  // namespace
}  // namespace Shared
