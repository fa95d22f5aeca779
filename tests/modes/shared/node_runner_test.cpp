#include "modes/shared/node_graph/node_runner.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

constexpr float Dt = 1.0f / 60;

/// A point of a body over a floor: placed when it is sent somewhere, and moved under gravity when driven.
class PointBody final : public IRunnerBody {
public:
    explicit PointBody(Transform& transform) : transform(transform) {}

    std::optional<float> floor = 0.0f;  // none: it falls for ever
    bool blocked = false;               // a wall in every way
    bool gravity = true;
    float highest = -Infinity;

    Vec3 Position() const override { return transform.position(); }
    void MoveTo(Vec3 point, float dt) override {
        if (blocked) return;
        velocity = dt > 0 ? (point - Position()) / dt : Vec3{};
        Place(point);
    }
    void Drive(Vec3 v, float dt) override {
        velocity = v;
        if (gravity) velocity.y -= 15 * dt;
        if (!blocked) Place(Position() + velocity * dt);
    }
    Vec3 Velocity() const override { return velocity; }
    void SetGravity(bool on) override { gravity = on; }
    bool IsGrounded() const override { return floor && Position().y <= *floor + 0.01f; }

private:
    Transform& Body() const override { return transform; }
    void Place(Vec3 point) {
        if (floor && point.y < *floor) {
            point.y = *floor;
            velocity.y = std::max(velocity.y, 0.0f);
        }
        transform.SetPosition(point);
        highest = std::max(highest, point.y);
    }

    Transform& transform;
    Vec3 velocity;
};

class NodeRunnerTest : public EngineTest {
protected:
    Object& node = NewObject("Node");
    Object& self = NewObject("Runner");
    PointBody body{self};
    NodeRunner runner;

    /// Steps until the leg ends, and gives how it ended and the seconds it took.
    std::pair<LegStatus, float> Run(RunnerLeg leg, Vec3 from, Vec3 to, float longest = 30) {
        self.SetPosition(from);
        node.SetPosition(to);
        runner.Start(leg, node, body);
        for (float time = 0; time < longest; time += Dt) {
            const LegStatus status = runner.Step(body, Dt);
            if (status != LegStatus::Running) return {status, time + Dt};
        }
        return {LegStatus::Running, longest};
    }
};

TEST_F(NodeRunnerTest, EachLegEndsOnItsNodeInTheTimeThatItsFiguresGive) {
    using enum RunnerLeg;
    struct Case {
        RunnerLeg leg;
        Vec3 to;
        float seconds, highest, tolerance;
        bool gravity = true;  // flights go by their curve alone when nothing else pulls at them
    };
    // From the origin, on the floor. Walks and climbs go at 3 m/s; a jump takes 1 s and rises 2 m; an arc goes at 4 m/s
    // and rises 3 m over the line, a spring at 6 m/s and 13 m, each lagging its curve by its first step; a leap starts
    // at 5 m/s upwards and crosses at 2.4 m/s, more slowly while it is high.
    const Case cases[] = {
        {Walk, {0, 0, 6}, 2, 0, 0.05f},
        {Climb, {0, 6, 0}, 2, 6, 0.05f},
        {Jump, {0, 1, 4}, 1 + Dt, 2.52f, 0.05f},
        {Arc, {0, 0, 8}, 2, 2.9f, 0.05f, false},
        {Spring, {0, 0, 12}, 2, 12.6f, 0.1f, false},
        {Leap, {0, 0, 1.2f}, 0.65f, 0.8f, 0.1f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.leg));
        body.highest = -Infinity;
        body.gravity = each.gravity;
        const auto [status, seconds] = Run(each.leg, {}, each.to);
        EXPECT_EQ(status, LegStatus::Arrived);
        EXPECT_NEAR(seconds, each.seconds, each.tolerance + 2 * Dt);
        EXPECT_NEAR(body.highest, each.highest, each.tolerance);
        const float left =
            each.leg == Leap ? FlatDistance(self.position(), each.to) : Distance(self.position(), each.to);
        EXPECT_LE(left, runner.figures.reachDistance);
        EXPECT_EQ(body.gravity, each.gravity);
    }
}

TEST_F(NodeRunnerTest, AnArcRisesItsHeightOverTheLineAndAFlightStraightUpRisesInATriangle) {
    EXPECT_TRUE(IsNear(ArcPoint({}, {0, 2, 8}, 0.5f, 3), {0, 4, 4}));
    EXPECT_TRUE(IsNear(ArcPoint({}, {0, 2, 8}, 1, 3), {0, 2, 8}));
    EXPECT_TRUE(IsNear(ArcPoint({}, {0, 4, 0}, 0.25f, 3), {0, 2.5f, 0}));
    EXPECT_TRUE(IsNear(ArcPoint({}, {0, 4, 0}, 0.75f, 3), {0, 4.5f, 0}));
}

TEST_F(NodeRunnerTest, ADynamicJumpWaitsForItsNodeToComeNearAndThenFollowsIt) {
    self.SetPosition({});
    node.SetPosition({0, 0, 7.5f});
    runner.Start(RunnerLeg::Dynamic, node, body);
    for (int step = 0; step < 600; ++step) ASSERT_EQ(runner.Step(body, Dt), LegStatus::Running);
    EXPECT_TRUE(IsNear(self.position(), {}));  // ten seconds of waiting are no sign of being stuck

    node.SetPosition({0, 0, 7});
    LegStatus status = runner.Step(body, Dt);
    for (int step = 0; step < 600 && status == LegStatus::Running; ++step) {
        node.SetPosition(node.position() + Vec3{Dt, 0, 0});  // it rides away sideways at 1 m/s
        status = runner.Step(body, Dt);
    }
    EXPECT_EQ(status, LegStatus::Arrived);
    EXPECT_LE(Distance(self.position(), node.position()), runner.figures.reachDistance + Dt);
    EXPECT_GT(self.position().x, 1);
}

TEST_F(NodeRunnerTest, AHoldLimitGivesUpOnANodeThatKeepsAwayButNotOnOneThatComes) {
    runner.figures.holdLimit = 4;
    const auto [status, seconds] = Run(RunnerLeg::Dynamic, {}, {0, 0, 7.5f});
    EXPECT_EQ(status, LegStatus::GaveUp);
    EXPECT_NEAR(seconds, 4, 2 * Dt);
    EXPECT_TRUE(IsNear(self.position(), {})) << "it gives up where it waited";

    // One that comes within reach just before the limit is jumped to, however long the flight then takes.
    self.SetPosition({});
    node.SetPosition({0, 0, 7.5f});
    runner.Start(RunnerLeg::Dynamic, node, body);
    for (int step = 0; step < 235; ++step) ASSERT_EQ(runner.Step(body, Dt), LegStatus::Running);
    node.SetPosition({0, 0, 7});
    LegStatus ended = LegStatus::Running;
    for (int step = 0; step < 600 && ended == LegStatus::Running; ++step) ended = runner.Step(body, Dt);
    EXPECT_EQ(ended, LegStatus::Arrived);
}

TEST_F(NodeRunnerTest, OutOfAHoldAFlightPushesOnBeforeItAsksWhetherItIsOver) {
    // Held mid-flight and shoved onto its landing meanwhile: a plain step ends the flight there, the first step after
    // the hold goes on along the curve once first.
    for (const bool afterHold : {false, true}) {
        self.SetPosition({});
        node.SetPosition({0, 0, 8});
        runner.Start(RunnerLeg::Arc, node, body);
        for (int step = 0; step < 30; ++step) ASSERT_EQ(runner.Step(body, Dt), LegStatus::Running);
        self.SetPosition({0, 0, 8});
        const LegStatus status = afterHold ? runner.StepAfterHold(body, Dt) : runner.Step(body, Dt);
        EXPECT_EQ(status, afterHold ? LegStatus::Running : LegStatus::Arrived);
        EXPECT_EQ(self.position() == Vec3(0, 0, 8), !afterHold);
    }
}

TEST_F(NodeRunnerTest, HopsLandByTheNodeAndAHopThatFallsForEverGivesUp) {
    const auto [landed, seconds] = Run(RunnerLeg::Hop, {}, {0, 0, 6});
    EXPECT_EQ(landed, LegStatus::Arrived);
    EXPECT_TRUE(body.IsGrounded());
    EXPECT_LE(FlatDistance(self.position(), {0, 0, 6}), runner.figures.reachDistance);
    EXPECT_GT(body.highest, 1);

    body.floor.reset();
    const auto [fell, after] = Run(RunnerLeg::Hop, {}, {0, 0, 6}, 60);
    EXPECT_EQ(fell, LegStatus::GaveUp);
    EXPECT_LT(after, runner.figures.giveUpTime + 2);
}

TEST_F(NodeRunnerTest, AClimbStartsWithALiftAndLeavesGravityOffUntilItsEndPushesOffTheTop) {
    const auto [up, seconds] = Run(RunnerLeg::StartClimb, {}, {0, 4, 0.5f});
    EXPECT_EQ(up, LegStatus::Arrived);
    EXPECT_FALSE(body.gravity);
    EXPECT_GT(seconds, runner.figures.climbHold);
    body.floor = 4.0f;
    const auto [over, more] = Run(RunnerLeg::EndClimb, self.position(), {0, 4, 2});
    EXPECT_EQ(over, LegStatus::Arrived);
    EXPECT_TRUE(body.gravity);
    EXPECT_GT(body.highest, 4.5f);
}

TEST_F(NodeRunnerTest, ARunnerThatGetsNoNearerGivesUpAndOneWhoseNodeHasGoneToo) {
    body.blocked = true;
    for (const RunnerLeg leg : {RunnerLeg::Walk, RunnerLeg::Climb, RunnerLeg::Arc}) {
        SCOPED_TRACE(EnumName(leg));
        const auto [status, seconds] = Run(leg, {}, {0, 3, 5});
        EXPECT_EQ(status, LegStatus::GaveUp);
        EXPECT_NEAR(seconds, runner.figures.giveUpTime, 0.1f);
        EXPECT_TRUE(body.gravity);
    }
    body.blocked = false;
    runner.Start(RunnerLeg::Walk, node, body);
    node.Destroy();
    RunSeconds(0.1f);
    EXPECT_EQ(runner.Step(body, Dt), LegStatus::GaveUp);
    EXPECT_EQ(runner.Step(body, Dt), LegStatus::None);
}

TEST_F(NodeRunnerTest, OnlyAPauseOfMoreThanNothingIsMadeWhicheverWayTheRangeIsGiven) {
    EXPECT_FALSE(runner.BeginWait({0, 0}));
    EXPECT_FALSE(runner.BeginWait({-1, 0}));
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(runner.BeginWait({2, 1}));
        int steps = 0;
        while (!runner.StepWait(Dt)) ++steps;
        EXPECT_GE(steps * Dt, 1 - Dt);
        EXPECT_LE(steps * Dt, 2);
    }
}

/// A rival on a rigid body, whose runner is stepped with the physics.
class Hopper final : public Component {
public:
    NodeRunner runner;
    LegStatus last = LegStatus::None;
    float highest = 0;

    void OnFixedUpdate() override {
        PhysicalBody body(object().Get<Body>());
        if (runner.IsRunning()) last = runner.Step(body, Dt);
        highest = std::max(highest, transform().position().y);
    }
};

TEST_F(NodeRunnerTest, ARigidBodyHopsOverTheFloorToItsNode) {
    NewObject("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40});
    Object& rival = NewObject("Rival");
    rival.Add<CapsuleCollider>(0.4f, 1.6f, Vec3{0, 0.8f, 0});
    rival.Add<Body>().freezeRotation = true;
    auto& hopper = rival.Add<Hopper>();
    hopper.runner.figures.reachDistance = 0.1f;
    node.SetPosition({0, 0, 6});
    PhysicalBody body(rival.Get<Body>());
    hopper.runner.Start(RunnerLeg::Hop, node, body);

    RunSeconds(4);
    EXPECT_EQ(hopper.last, LegStatus::Arrived);
    EXPECT_LE(FlatDistance(rival.position(), node.position()), 0.1f);
    EXPECT_GT(hopper.highest, 1);
    EXPECT_TRUE(body.IsGrounded());
}

}  // namespace
}  // namespace Shared
