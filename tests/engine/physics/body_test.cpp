/*
 * Drives bodies through the physics step and compares the outcome with motion that can be worked
 * out by hand. The capsules have radius 0.5 and height 2 with their origin at the feet, which is
 * where most expected positions come from. A frame advances 1/60 s, so 60 frames make one second.
 * Driven capsules get a new horizontal velocity before each frame while the vertical one is passed
 * through, which leaves it to gravity and contacts.
 */
#include "tests/engine/physics/playground.h"

namespace Engine {
namespace {

using BodyTest = Playground;

TEST_F(BodyTest, GravityForcesDragAndTheKinematicSwitch) {
    Physics::SetGravity({0, -20, 0});
    for (const bool frozen : {true, false}) {
        Body& body = CapsuleBody({}, frozen);
        body.mass = 2;
        // One second at -20 gives a speed of 20 and a fall of about 20 / 2 = 10; moving in
        // discrete steps shifts that slightly, hence the tolerance.
        RunFrames(60);
        EXPECT_TRUE(IsNear(body.velocity(), {0, -20, 0}));
        EXPECT_NEAR(body.transform().position().y, -10, 0.2f);

        body.useGravity = false;
        // With a mass of 2 the impulse adds (4, 20, 0), which cancels the fall. The force acts for
        // one step: 120 / 2 / 60 = 1 along Z.
        body.AddImpulse({8, 40, 0});
        body.AddForce({0, 0, 120});
        body.AddTorqueImpulse({0, 1, 0});
        RunFrames(10);
        EXPECT_TRUE(IsNear(body.velocity(), {4, 0, 1}));
        EXPECT_EQ(body.transform().yaw() > 5, !frozen);

        body.drag = 2;
        RunFrames(60);
        EXPECT_NEAR(body.velocity().x, 4 * std::exp(-2), 0.03f);

        const Vec3 stopped = body.SetKinematic().transform().position();
        body.useGravity = true;
        body.AddImpulse({5, 5, 5});
        RunFrames(10);
        EXPECT_EQ(body.transform().position(), stopped);
        body.object().DestroyNow();
    }
}

TEST_F(BodyTest, ADrivenCapsuleRunsAlongTiledFloorsAndWalls) {
    TiledCorridor(500, 300);
    Body& body = CapsuleBody({}, true);
    for (const Vec3& drive : {Vec3{0, 0, 5}, Vec3{0.2f, 0, 7}, Vec3{5, 0, 3}, Vec3{10, 0, 300}}) {
        body.transform().SetPosition({0.5f, 0, 501});
        for (int i = 0; i < 90; ++i) {
            // Taken from the actual position before the frame, so the tolerance applies to one
            // step and errors do not add up.
            const float z = body.transform().position().z + drive.z * Time::FixedDelta;
            body.SetVelocity({drive.x, body.velocity().y, drive.z});
            RunFrames();
            ASSERT_TRUE(IsNear(body.transform().position(), {0.5f, 0, z}, 5e-3f)) << drive.z << " in frame " << i;
            ASSERT_LT(body.velocity().y, 0.01f);
        }
    }
}

TEST_F(BodyTest, NoSeamThrowsADrivenCapsuleUp) {
    TiledCorridor(100, 600);
    RandomStream random(1);
    Body& body = CapsuleBody({}, true);
    for (int run = 0; run < 300; ++run) {
        // Odd runs stay below 40 m/s; even ones go up to 400, where a frame covers almost four
        // tiles of 1.7.
        const Vec3 drive{random.Range(0.0f, 0.5f), 0, random.Range(1.0f, run % 2 ? 40.0f : 400.0f)};
        Physics::SetGravity({0, -random.Range(9.0f, 60.0f), 0});
        body.transform().SetPosition({0.5f, 0, 101});
        for (int i = 0; i < 60; ++i) {
            body.SetVelocity({drive.x, body.velocity().y, drive.z});
            RunFrames();
            ASSERT_LT(body.velocity().y, 0.5f) << "at " << drive.z << " m/s";
        }
    }
}

TEST_F(BodyTest, ADrivenCapsuleRestsOnASlopeAndDoesNotClingToAWall) {
    Floor();
    Ramp({0, 0, 2}, 20, 20);
    Body& body = CapsuleBody({0, 4, 10}, true);
    RunSeconds(2);
    const Vec3 rest = body.transform().position();
    RunSeconds(2);
    EXPECT_TRUE(IsNear(body.transform().position(), rest, 1e-4f));

    Block({30, 0, -5}, {30.02f, 20, 5});
    body.transform().SetPosition({20, 4, 0});
    for (int i = 0; i < 60; ++i) {
        // This is almost 6.7 m a frame against a wall 0.02 thick. The capsule must stop at 30 -
        // 0.5 = 29.5 and still fall to the floor while pressed on.
        body.SetVelocity({400, body.velocity().y, 0});
        RunFrames();
    }
    EXPECT_TRUE(IsNear(body.transform().position(), {29.5f, 0, 0}));
}

TEST_F(BodyTest, AThrownBodyTumblesStaysInTheRoomAndSettles) {
    auto& recorder = Floor().object().Add<ContactRecorder>();
    Block({-1000, 0, 620}, {1000, 100, 620.1f});
    for (const bool box : {false, true}) {
        Body& body = CapsuleBody({700, 0, 600}, false);
        if (box) {
            // As a trigger the capsule no longer holds the body up, so the box alone decides how
            // it lands.
            body.object().Get<Collider>().SetTrigger();
            body.object().Add<BoxCollider>(Vec3{1, 2, 1}, Vec3{0, 1, 0});
        }
        body.angularDrag = 1;
        body.AddImpulse({0, 12, 60});
        body.AddTorqueImpulse({15, 0, 3});
        RunSeconds(12);
        const Vec3 middle = body.transform().TransformPoint({0, 1, 0});
        EXPECT_LT(middle.z, 620);
        // The middle is 0.5 above the floor when the body lies on its side and 1 when it stands on
        // end.
        EXPECT_TRUE(middle.y > 0.45f && middle.y < 1.05f) << middle.y;
        EXPECT_LT(Length(body.velocity()), 0.1f);
        ASSERT_FALSE(recorder.contacts.empty());
        EXPECT_EQ(recorder.contacts.back().other->attachedBody().Get(), &body);
        body.object().DestroyNow();
    }
}

TEST_F(BodyTest, FallsOnceItsFloorIsGoneOrOnAnotherLayer) {
    Physics::SetLayersCollide(0, 4, false);
    for (const bool frozen : {true, false}) {
        auto& upper = Block({-5, -1, -5}, {5, 0, 5});
        auto& lower = Block({-5, -4, -5}, {5, -3, 5});
        Body& body = CapsuleBody({}, frozen);
        RunFrames(20);
        EXPECT_NEAR(body.transform().position().y, 0, 0.03f);
        upper.object().Destroy();
        RunFrames(70);
        EXPECT_NEAR(body.transform().position().y, -3, 0.1f);
        // The block stays where it is, but the body's layer no longer collides with it. For the
        // same reason this leftover block does not catch the body of the second pass.
        lower.object().SetLayer(4);
        RunFrames(60);
        EXPECT_LT(body.transform().position().y, -6);
        body.object().DestroyNow();
    }
}

}  // namespace
}  // namespace Engine
