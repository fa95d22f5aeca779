#pragma once

#include "modes/shared/shared.h"

namespace Engine {
class Body;
}  // namespace Engine

namespace Shared {

// How a runner crosses from one node to the next:
//   Walk        a straight line at `walkSpeed`; across the ground only when `acrossGround`
//   Climb       a straight line at `climbSpeed`, without turning, with gravity off until the node
//   Jump        an arc on rails, `jumpHeight` high, that takes `jumpDuration`
//   Hop         hops under gravity, steered across the ground, until it lands by the node, which it follows
//   Arc         one flight at `arcSpeed` that rises `arcHeight` over the straight line, then a walk onto the node
//   Spring      the same at `springSpeed`, rising `springHeight`
//   Dynamic     waits until the node is within `dynamicRange`, then a flight that bends after it as it moves
//   Leap        springs up at `leapLift` and steers across the ground until it is over the node
//   StartClimb  a lift onto the wall, a hold of `climbHold`, then a climb with gravity left off
//   EndClimb    a push off the top at `endClimbPush`, gravity on, steering across the ground until over the node
NAMED_ENUM(RunnerLeg, std::uint8_t, Walk, Climb, Jump, Hop, Arc, Spring, Dynamic, Leap, StartClimb, EndClimb);

/// Where a leg stands after a step.
enum class LegStatus : std::uint8_t { None, Running, Arrived, GaveUp };

/// What a runner moves. A placed body is where it is sent at once; one under physics is given the velocity that
/// takes it there in the step.
class IRunnerBody {
public:
    virtual ~IRunnerBody() = default;

    virtual Vec3 Position() const = 0;

    /// To be at `point` after a step of `dt` seconds.
    virtual void MoveTo(Vec3 point, float dt) = 0;

    /// Moves at that velocity for the step.
    virtual void Drive(Vec3 velocity, float dt) = 0;

    virtual Vec3 Velocity() const { return {}; }
    virtual void SetGravity(bool /*on*/) {}
    virtual bool IsGrounded() const { return true; }

    /// Turns about the vertical towards a point, by that share of the way.
    virtual void Face(Vec3 point, float share);

protected:
    virtual Transform& Body() const = 0;
};

/// A body that is put where it goes, with nothing in its way: a kinematic rival.
class PlacedBody final : public IRunnerBody {
public:
    explicit PlacedBody(Transform& transform) : transform(transform) {}

    Vec3 Position() const override { return transform.position(); }
    void MoveTo(Vec3 point, float dt) override;
    void Drive(Vec3 velocity, float dt) override { MoveTo(Position() + velocity * dt, dt); }

private:
    Transform& Body() const override { return transform; }

    Transform& transform;
};

/// A rigid body that the runner steers by its velocity, and that stands on whatever a short ray down finds.
class PhysicalBody final : public IRunnerBody {
public:
    explicit PhysicalBody(Engine::Body& body) : body(body) {}

    float groundCheckOffset = 0.1f;    // metres above its origin where the ray starts
    float groundCheckDistance = 0.3f;  // metres

    Vec3 Position() const override;
    void MoveTo(Vec3 point, float dt) override;
    void Drive(Vec3 velocity, float dt) override;
    Vec3 Velocity() const override;
    void SetGravity(bool on) override;
    bool IsGrounded() const override;

private:
    Transform& Body() const override;

    Engine::Body& body;
};

/// A mode's figures for the legs. Speeds are in metres a second, distances and heights in metres, times in seconds.
struct RunnerFigures {
    float reachDistance = 0.05f;  // a node this near is reached
    bool acrossGround = false;    // walks and arrivals go by the ground's plane, and gravity keeps the height
    float turnRate = Infinity;    // share of a turn made in a second; each step faces the way at once by default

    float walkSpeed = 3;
    float climbSpeed = 3;

    float jumpHeight = 2;
    float jumpDuration = 1;

    float hopHeight = 3;            // of each hop
    float hopGravity = -15;         // metres a second a second
    float hopSpeed = 8;             // across the ground
    float hopBrakeDistance = 1.2f;  // within this of the node a hop slows down towards it; 0: never
    float hopRiseNearNode = 0;      // the rise a hop keeps whole there, metres a second

    float arcSpeed = 4, arcHeight = 3;
    float springSpeed = 6, springHeight = 13;
    float dynamicSpeed = 5.3f, dynamicHeight = 3.8f, dynamicRange = 7;
    float landingOffset = 0;  // a flight lands that far short of its node, and walks the rest

    float leapLift = 5;         // the upward speed of a leap
    float leapPace = 0.8f;      // of `walkSpeed`, across the ground during a leap
    float climbLift = 3.5f;     // the upward speed with which a climb starts
    float climbHold = 0.2f;     // before it climbs
    float endClimbPush = 5;     // along the way to the node
    float endClimbRise = 1.5f;  // of the push, upwards

    float giveUpTime = 6;  // seconds that a leg may go on without coming nearer its node; 0: it never gives up
    float holdLimit = 0;  // seconds that a dynamic jump waits for its node to come within reach; 0: as long as it takes
};

/// The point of a flight from `start` to `landing` at `t` in [0, 1], `height` over the straight line at mid-flight.
/// A flight that is almost straight up rises and falls in a triangle.
Vec3 ArcPoint(Vec3 start, Vec3 landing, float t, float height);

/// Walks the legs between nodes, and the waits at them. A mode chooses the node and the leg, and steps the runner
/// every frame (a hop: every physics step) until the leg has arrived or given up.
class NodeRunner {
public:
    RunnerFigures figures;

    /// Sets off for the node. Any leg under way is dropped.
    void Start(RunnerLeg leg, Transform& node, IRunnerBody& body);

    /// One step of the leg under way. A leg that has ended, or none, gives `None`.
    LegStatus Step(IRunnerBody& body, float dt);

    /// The first step after the runner was held (stunned): a flight pushes on along its curve at once, before it
    /// asks whether it is over. Any other leg steps as ever.
    LegStatus StepAfterHold(IRunnerBody& body, float dt) {
        pushOnce = true;
        const LegStatus status = Step(body, dt);
        pushOnce = false;
        return status;
    }

    /// Drops the leg. Gravity is the body's own business then.
    void Stop() { running = false; }

    bool IsRunning() const { return running; }
    /// A dynamic jump that still waits for its node to come within reach, before it takes off.
    bool IsWaitingToLeap() const { return running && current == RunnerLeg::Dynamic && phase == Phase::Hold; }

    /// Draws a pause from the range, given either way round. Only a pause of more than nothing is made: the answer
    /// is whether there is one.
    bool BeginWait(Vec2 range);

    /// True when the pause is over.
    bool StepWait(float dt) { return (waitLeft -= dt) <= 0; }

private:
    enum class Phase : std::uint8_t { Main, Hold, Flight, Correction };

    bool pushOnce = false;

    bool Reached(Vec3 from, Vec3 goal, bool acrossGround) const;
    Vec3 Goal() const;
    LegStatus Arrive(IRunnerBody& body);
    LegStatus StepWalk(IRunnerBody& body, float dt, float speed, bool turns);
    LegStatus StepSteer(IRunnerBody& body, float dt, float speed, bool turns);
    LegStatus StepHop(IRunnerBody& body, float dt);
    LegStatus StepFlight(IRunnerBody& body, float dt, float speed, float height);
    void Turn(IRunnerBody& body, Vec3 point, float dt) const;
    bool StuckFor(IRunnerBody& body, float dt);

    RunnerLeg current = RunnerLeg::Walk;
    Phase phase = Phase::Main;
    bool running = false;
    Ref<Transform> node;
    Vec3 start, goal;  // where the body set off from, and where the node was then
    float t = 0;       // the share of a jump, or the seconds of a flight or a hold
    float held = 0;    // seconds that a dynamic jump has waited for its node
    float verticalSpeed = 0;
    bool wasGrounded = false;
    float nearest = 0, stalled = 0;  // metres from the node at best; seconds since it came nearer
    float waitLeft = 0;
};

}  // namespace Shared
