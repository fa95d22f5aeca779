/*
 * Steers a character controller over floors, seams, steps, ramps, moving blocks and rubble, and
 * checks where it ends and what it reports. Steer is the motor of most tests: for each frame it
 * works out a fall speed, calls Move with one step's displacement, runs the frame and then lets
 * the test check the result. The fall speed is a field, so it carries over from one Steer call to
 * the next. The expected positions rest on the hero's radius of 0.5 and height of 2, with the
 * origin at its feet.
 */
#include "tests/engine/physics/playground.h"

namespace Engine {
namespace {

class ControllerTest : public Playground {
protected:
    Vec3 position() const { return hero.transform().position(); }

    /// Steers it as a game does: gravity in the air, a gentle press on the ground.
    void Steer(Vec3 velocity, int frames, const std::function<void()>& eachFrame = [] {}) {
        // Ends at the first failure anywhere in the test, so a broken expectation in eachFrame is
        // not repeated for the remaining frames, and later calls do nothing.
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            // On the ground the press is -2, or 0.033 m a frame. In the air it grows by 20 / 60 a
            // frame, so the first frame after leaving the ground uses about -2.33.
            fall = hero.isGrounded() ? -2 : fall - 20 * Time::FixedDelta;
            hero.Move((velocity + Axis::Up * fall) * Time::FixedDelta);
            RunFrames();
            eachFrame();
        }
    }

    void Place(Vec3 feet) {
        hero.transform().SetPosition(feet);
        // The two frames let the grounded state catch up with the new position; a hero placed well
        // above the floor is still falling afterwards.
        Steer({}, 2);
    }

    CharacterController& hero = NewObject("Hero").Add<CharacterController>();
    float fall = 0;
};

TEST_F(ControllerTest, LandsStandsStillAndReportsOneContact) {
    auto& floor = Floor();
    auto& recorder = floor.object().Add<ContactRecorder>();
    Place({900, 3, 900});
    EXPECT_FALSE(hero.isGrounded());
    Steer({}, 60);
    const Vec3 rest = position();
    EXPECT_TRUE(IsNear(rest, {900, 0, 900}));
    Steer({}, 60, [&] { EXPECT_TRUE(hero.isGrounded() && IsNear(position(), rest, 1e-5f)); });
    EXPECT_EQ(hero.ground().Get(), &floor);
    // The hero has been pressed down for over 60 frames, yet a lasting contact is reported once,
    // not frame by frame.
    ASSERT_EQ(recorder.contacts.size(), 1u);
    EXPECT_EQ(recorder.contacts[0].other.Get(), &hero);
}

TEST_F(ControllerTest, CrossesSeamsOfFloorAndWallAtFullPace) {
    TiledCorridor(500, 300);
    for (const Vec3& velocity : {Vec3{0, 0, 5}, Vec3{0.2f, 0, 7}, Vec3{5, 0, 3}, Vec3{10, 0, 300}}) {
        Place({0.5f, 0, 501});
        float z = position().z;
        Steer(velocity, 90, [&] {
            z += velocity.z * Time::FixedDelta;
            EXPECT_TRUE(IsNear(position(), {0.5f, 0, z}, 3e-3f)) << velocity.z;
            EXPECT_TRUE(hero.isGrounded());
            // Start again from the real position, so the tolerance covers one frame and drift does
            // not add up.
            z = position().z;
        });
    }
}

TEST_F(ControllerTest, TakesStepsUpToItsOffsetAtAnySpeed) {
    Floor();
    auto& step = Block({-500, -1, 2}, {500, 0, 900});
    for (const float radius : {0.28f, 0.5f}) {
        hero.SetRadius(radius);
        for (const float height : {0.05f, 0.2f, 0.29f, 0.33f, 0.6f}) {
            // The block is 1 high and positioned by its centre: for a height of 0.2 the centre
            // goes to -0.3 and the top to 0.2.
            step.transform().SetPosition({0, height - 0.5f, 451});
            for (const Vec3& velocity : {Vec3{0, 0, 2}, Vec3{6, 0, 3}, Vec3{0, 0, 200}}) {
                SCOPED_TRACE(fmt::format("radius {}, height {}, speed {}", radius, height, velocity.z));
                Place({});
                // A step too high to climb leaves the hero on the floor, pressed against its face;
                // that is why the side flag is expected exactly when top is 0.
                const float top = height < hero.stepOffset ? height : 0;
                Steer(velocity, 90, [&] { EXPECT_TRUE(hero.isGrounded() && position().y < top + 1e-3f); });
                EXPECT_NEAR(position().y, top, 1e-3f);
                EXPECT_EQ(hero.collisionFlags().sides, top == 0);
                // 90 frames are 1.5 s, so a climbed step may cost hardly any distance: at 200 m/s
                // the hero must be at 300.
                if (top > 0) EXPECT_NEAR(position().z, velocity.z * 1.5f, 0.05f);
            }
        }
    }
}

TEST_F(ControllerTest, KeepsToARampUpAndDownAndRestsOnIt) {
    Floor();
    Ramp({0, 0, 2}, 30, 20);
    Block({-5, 0, 2 + 20 * std::cos(Radians(30))}, {5, 10, 100});
    for (const float speed : {6.0f, 90.0f}) {
        // Enough frames for 30 m: 300 at a speed of 6 and 20 at 90. The ramp rises 20 * sin(30) =
        // 10, so the way ends on the block at height 10.
        const int frames = RoundToInt(30 / speed * 60);
        const auto onGround = [&] { EXPECT_TRUE(hero.isGrounded()) << position().z; };
        Place({});
        Steer({0, 0, speed}, frames, onGround);
        EXPECT_TRUE(IsNear(position(), {0, 10, 30}, 0.02f));
        // Half the frames lead back to z = 15, partway down the ramp. At 90 m/s the slope drops
        // about 0.87 m a frame, far more than the press of 0.033, so the controller itself has to
        // keep to the ground.
        Steer({0, 0, -speed}, frames / 2, onGround);
        const Vec3 rest = position();
        Steer({}, 30, onGround);
        EXPECT_TRUE(IsNear(position(), rest));
    }
}

TEST_F(ControllerTest, SlidesOffSteepSlopesAndLedges) {
    Floor();
    Ramp({0, 0, 2}, 60, 20);
    Steer({0, 0, 6}, 120, [&] { EXPECT_TRUE(hero.isGrounded() && position().y < 0.01f); });
    Place({0, 9, 6});
    Steer({}, 120);
    EXPECT_NEAR(position().y, 0, 1e-3f);

    Block({20, 0, 0}, {22, 3, 2});
    // The hero's axis is 0.4 beyond the edge, so with a radius of 0.5 it still overlaps the block
    // by 0.1. That must not be enough to stand on.
    Place({22.4f, 3, 1});
    Steer({}, 120);
    EXPECT_NEAR(position().y, 0, 1e-3f);
}

TEST_F(ControllerTest, StopsAtThinWallsCeilingsAndInCorners) {
    Floor();
    Block({-50, 0, 20}, {50, 5, 20.02f});
    Block({-5, 3, -5}, {5, 3.02f, 5});
    EXPECT_TRUE(hero.Move({0, 50, 0}).above);
    // The ceiling's underside is at 3 and the hero is 2 high, so its feet stop at 1.
    EXPECT_NEAR(position().y, 1, 1e-3f);
    // Over 11 m a frame against a wall 0.02 thick. The flags checked below must describe the
    // latest move, no longer the bump against the ceiling.
    Steer({0, 0, 700}, 60);
    EXPECT_TRUE(IsNear(position(), {0, 0, 19.5f}));
    EXPECT_TRUE(hero.collisionFlags().sides && !hero.collisionFlags().above);

    // Turned 50 degrees from Z, the block meets the wall at 40 degrees. The hero is driven into
    // this narrowing wedge, where it must neither jitter nor get stuck.
    Block({4, 0, 0}, {5, 5, 40}).transform().SetRotation(Yaw(50));
    Steer({8, 0, 8}, 60);
    const Vec3 cornered = position();
    Steer({8, 0, 8}, 30, [&] { EXPECT_TRUE(IsNear(position(), cornered)); });
    Steer({-6, 0, 0}, 60);
    EXPECT_NEAR(position().x, cornered.x - 6, 0.01f);
}

TEST_F(ControllerTest, MovingBlocksPushItButNotThroughWalls) {
    Floor();
    Block({-5, 0, 4}, {5, 5, 4.1f});
    auto& pusher = Block({-2, 0, -5}, {2, 5, -1});
    const auto push = [&](int frames) {
        for (int i = 0; i < frames; ++i) pusher.transform().Translate({0, 0, 0.1f}), RunFrames();
    };
    push(30);
    EXPECT_TRUE(IsNear(position(), {0, 0, 2.5f}));
    // The pusher's face reaches 3.4, which alone would put the hero at 3.9, but the wall at 4
    // holds it at 3.5.
    push(14);
    EXPECT_TRUE(IsNear(position(), {0, 0, 3.5f}));

    auto& lift = Block({20, 0, 0}, {24, 1, 4});
    Place({22, 1, 2});
    Steer({}, 60, [&] {
        EXPECT_TRUE(hero.isGrounded());
        lift.transform().Translate({0, 0.05f, 0});
    });
    // The lift rises after the frame, so the hero has followed 59 of its 60 rises: 1 + 59 * 0.05 =
    // 3.95.
    EXPECT_NEAR(position().y, 3.95f, 0.01f);
}

/// Slides back and forth along X and turns about the vertical, as a moving platform of a course does.
struct Turntable final : Component {
    float time = 0;

    void OnFixedUpdate() override {
        time += Time::FixedDelta;
        object().Get<Body>().MovePosition({3 * std::sin(time), 0, 0});
        transform().SetRotation(Yaw(50 * time));
    }
};

TEST_F(ControllerTest, RidersGoAndTurnWithATurningPlatformWithoutSlidingOff) {
    Block({-100, -11, -100}, {100, -10, 100});
    Object& table = NewObject("Table");
    table.Add<BoxCollider>(Vec3{8, 1, 8}, Vec3{0, 0.5f, 0});
    table.Add<Body>().SetKinematic();
    table.Add<Turntable>();
    Body& body = CapsuleBody({-2, 1.01f, 2}, true);
    Object& seated = table.AddChild("Seated", {-2, 1, -2});
    seated.Add<CharacterController>(0.4f);
    Place({2, 1, 1});
    RunFrames(10);

    struct Rider {
        const Transform* rider;
        Vec3 place;  // on the table
        float yaw;   // from the table's
    };
    const auto riding = [&](const Transform& rider) {
        return Rider{&rider, table.InverseTransformPoint(rider.position()), DeltaAngle(table.yaw(), rider.yaw())};
    };
    // Recorded after everything has settled, in the table's own space, so a rider that merely goes
    // along keeps these values. The test steers the hero alone; the body and the seated controller
    // get no input.
    const Rider riders[] = {riding(hero.transform()), riding(body.transform()), riding(seated)};
    EXPECT_TRUE(IsNear(riders[0].place, {2, 1, 1}, 0.01f));

    Steer({}, 360, [&] {
        EXPECT_TRUE(hero.isGrounded());
        EXPECT_EQ(hero.ground().Get(), &table.Get<BoxCollider>());
        for (const Rider& rider : riders) {
            EXPECT_TRUE(IsNear(table.InverseTransformPoint(rider.rider->position()), rider.place, 0.02f))
                << rider.rider->object().name();
            EXPECT_NEAR(DeltaAngle(table.yaw(), rider.rider->yaw()), rider.yaw, 0.1f) << rider.rider->object().name();
        }
    });
    EXPECT_GT(table.yaw(), 290) << "it has turned most of the way round";

    // In the air it is on its own.
    hero.Move(Axis::Up * 3.0f);
    const Vec3 leapt = position();
    // Without a call to Move the hero does not even fall, since its gravity comes from Steer.
    RunFrames(10);
    EXPECT_TRUE(IsNear(position(), leapt));
}

TEST_F(ControllerTest, NeverEndsInsideOrBelowAHeapOfRubble) {
    Floor();
    RandomStream random(3);
    for (int i = 0; i < 300; ++i) {
        Object& rock = NewObject("Rock", Flat(random.InsideUnitSphere()) * 25.0f + Axis::Up * random.Range(0.0f, 2.0f));
        rock.SetRotation(Euler(random.InsideUnitSphere() * 90.0f));
        rock.SetLayer(3).Add<BoxCollider>(glm::abs(random.InsideUnitSphere()) * 4.0f + 0.1f);
    }
    for (int run = 0; run < 200; ++run) {
        // Starts afresh above the heap, whose rocks reach little higher than 4, so that one wedged
        // position does not fill the remaining runs.
        if (run % 10 == 0) Place({0, 8, 0});
        Steer(Flat(random.OnUnitSphere()) * (run % 3 ? 8.0f : 40.0f), 30, [&] {
            EXPECT_GT(position().y, -0.02f);
            for (const float y : {0.5f, 1.0f, 1.5f}) {
                // The spheres trace the capsule with 0.03 to spare, so touching a rock passes. The
                // layer mask leaves the floor out.
                EXPECT_FALSE(Physics::CheckSphere(position() + Axis::Up * y, 0.47f, LayerMask::Of(3))) << run;
            }
        });
    }
}

}  // namespace
}  // namespace Engine
