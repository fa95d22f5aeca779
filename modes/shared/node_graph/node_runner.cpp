/*
 * Carries a body from one node to the next, one leg at a time. Starting a leg records where the
 * body and the node are, clears the timers and gives any opening push. Each step then runs the
 * movement of that leg, which sends the body on and answers whether it is still going, has arrived
 * or has given up. The legs act through the body interface, so the same code places a transform or
 * sets a rigid body's velocity. The phase and the clock `t` serve several legs in different
 * senses, so each leg must be started before it is stepped.
 */
#include "modes/shared/node_graph/node_runner.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Shared {
namespace {

constexpr float TooNearToTurn = 0.1f;  // metres across the ground
constexpr float SmallestMove = 0.01f;  // metres: a body asked to move less stands still
constexpr float Progress = 0.1f;       // metres nearer the node that count as getting on

Vec3 Direction(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = Length(way);
    // Points that coincide have no direction, and the zero vector avoids a division by zero.
    return length > 1e-5f ? way / length : Vec3{};
}

Vec3 Landing(Vec3 from, Vec3 node, float offset) {
    return node - Direction(from, node) * offset;
}

}  // namespace

void IRunnerBody::Face(Vec3 point, float share) {
    TurnTowards(Body(), point, share);
}

void PlacedBody::MoveTo(Vec3 point, float) {
    transform.SetPosition(point);
}

Vec3 PhysicalBody::Position() const {
    return body.transform().position();
}

Transform& PhysicalBody::Body() const {
    return body.transform();
}

void PhysicalBody::MoveTo(Vec3 point, float dt) {
    const Vec3 offset = point - Position();
    // The velocity covers the whole offset in one step: 0.05 metres in 0.02 seconds gives 2.5
    // metres a second. A step of no length stops the body rather than dividing by zero.
    body.SetVelocity(Length(offset) > SmallestMove && dt > 0 ? offset / dt : Vec3{});
}

void PhysicalBody::Drive(Vec3 velocity, float) {
    body.SetVelocity(velocity);
}

Vec3 PhysicalBody::Velocity() const {
    return body.velocity();
}

void PhysicalBody::SetGravity(bool on) {
    body.useGravity = on;
}

bool PhysicalBody::IsGrounded() const {
    // The ray starts above the origin so that ground level with it is still hit. With the default
    // figures it reaches 0.2 metres below the origin.
    return Physics::Raycast(Position() + Axis::Up * groundCheckOffset, -Axis::Up, groundCheckDistance, {},
                            Triggers::Ignore)
        .has_value();
}

Vec3 ArcPoint(Vec3 start, Vec3 landing, float t, float height) {
    constexpr float Steep = 0.1f;  // metres across the ground, below which a flight goes up and down
    const float across = FlatDistance(start, landing);
    const float tc = Clamp01(t);
    // Both shapes are 0 at the ends and 1 in the middle. At a quarter of the way the curve stands
    // at 0.75 of the height and the triangle at 0.5.
    const float bump = across > Steep ? 4 * t * (1 - t) : (t < 0.5f ? 2 * t : 2 - 2 * t);
    return {start.x + (landing.x - start.x) * tc, start.y + bump * height + (landing.y - start.y) * t,
            start.z + (landing.z - start.z) * tc};
}

void NodeRunner::Start(RunnerLeg leg, Transform& target, IRunnerBody& body) {
    current = leg;
    node = target;
    running = true;
    phase = RunnerLeg::Dynamic == leg ? Phase::Hold : Phase::Main;
    start = body.Position();
    goal = target.position();
    t = held = 0;
    verticalSpeed = 0;
    wasGrounded = false;
    nearest = Distance(start, goal);
    stalled = 0;

    using enum RunnerLeg;
    switch (leg) {
        case Climb: body.SetGravity(false); break;
        case Arc:
        case Spring: phase = Phase::Flight; break;
        case Leap: {
            // The old vertical speed is replaced, so a falling body still gets the full lift. The
            // step of 0 seconds leaves a placed body where it is, while one under physics takes on
            // the velocity.
            const Vec3 velocity = body.Velocity();
            body.Drive({velocity.x, figures.leapLift, velocity.z}, 0);
            break;
        }
        case StartClimb: {
            phase = Phase::Hold;
            body.Drive(body.Velocity() + Axis::Up * figures.climbLift, 0);
            break;
        }
        case EndClimb:
            body.SetGravity(true);
            // The push is added to the velocity the body has. With the default figures it brings 5
            // metres a second along the way and a further 7.5 upwards.
            body.Drive(
                body.Velocity() + (Direction(start, goal) + Axis::Up * figures.endClimbRise) * figures.endClimbPush, 0);
            break;
        default: break;
    }
}

// Needs a node that still exists for the legs that follow it; `Step` checks that before anything
// asks for the goal.
Vec3 NodeRunner::Goal() const {
    // Hops and dynamic jumps follow a node that moves; the others go where it was when they set off.
    return current == RunnerLeg::Hop || current == RunnerLeg::Dynamic ? node->position() : goal;
}

bool NodeRunner::Reached(Vec3 from, Vec3 to, bool acrossGround) const {
    return (acrossGround ? FlatDistance(from, to) : Distance(from, to)) <= figures.reachDistance;
}

LegStatus NodeRunner::Arrive(IRunnerBody& body) {
    running = false;
    // Only a plain climb gives gravity back here. `StartClimb` arrives with it off, and `EndClimb`
    // turns it on when it sets off.
    if (current == RunnerLeg::Climb) body.SetGravity(true);
    return LegStatus::Arrived;
}

bool NodeRunner::StuckFor(IRunnerBody& body, float dt) {
    if (figures.giveUpTime <= 0) return false;
    const float distance = Distance(body.Position(), Goal());
    // The best distance is left alone until it is beaten by more than `Progress`, so slow gains
    // add up: from a best of 5 metres, 4.95 still counts as stalled and 4.85 resets the clock.
    // Going back and forth does not reset it.
    if (distance < nearest - Progress) {
        nearest = distance;
        stalled = 0;
        return false;
    }
    return (stalled += dt) > figures.giveUpTime;
}

void NodeRunner::Turn(IRunnerBody& body, Vec3 point, float dt) const {
    if (FlatDistance(body.Position(), point) <= TooNearToTurn) return;
    // The share is capped at a whole turn: a rate of 4 over 0.02 seconds turns 0.08 of the way.
    body.Face(point, std::min(1.0f, dt * figures.turnRate));
}

LegStatus NodeRunner::Step(IRunnerBody& body, float dt) {
    if (!running) return LegStatus::None;
    if (!node) {
        running = false;
        return LegStatus::GaveUp;
    }
    // Time spent holding on to a wall or watching for a moving node is no sign of being stuck; the watch has a limit
    // of its own.
    if (phase != Phase::Hold && StuckFor(body, dt)) {
        running = false;
        if (current == RunnerLeg::Climb) body.SetGravity(true);
        return LegStatus::GaveUp;
    }

    using enum RunnerLeg;
    switch (current) {
        case Walk: return StepWalk(body, dt, figures.walkSpeed, true);
        case Climb: return StepWalk(body, dt, figures.climbSpeed, false);
        case Jump: {
            // The end is tested before `t` moves on, so the step that brings it to 1 still reports
            // running. A jump of 1 second in steps of 0.25 takes four steps along the arc and
            // arrives on the fifth, which sends the body to the exact goal.
            if (t >= 1) {
                body.MoveTo(goal, dt);
                return Arrive(body);
            }
            t = Clamp01(t + dt / figures.jumpDuration);
            body.MoveTo(Lerp(start, goal, t) + Axis::Up * figures.jumpHeight * std::sin(Pi * t), dt);
            return LegStatus::Running;
        }
        case Hop: return StepHop(body, dt);
        case Arc: return StepFlight(body, dt, figures.arcSpeed, figures.arcHeight);
        case Spring: return StepFlight(body, dt, figures.springSpeed, figures.springHeight);
        case Dynamic: return StepFlight(body, dt, figures.dynamicSpeed, figures.dynamicHeight);
        case Leap: return StepSteer(body, dt, figures.walkSpeed * figures.leapPace, false);
        case StartClimb:
            if (phase == Phase::Hold) {
                // Here `t` counts seconds, during which the lift given at the start carries the
                // body. When the hold is over, gravity goes off, what is left of that speed is
                // cleared, and the climb begins in the same step.
                if ((t += dt) < figures.climbHold) return LegStatus::Running;
                phase = Phase::Main;
                body.SetGravity(false);
                body.Drive({}, dt);
            }
            return StepWalk(body, dt, figures.climbSpeed, false);
        case EndClimb: return StepSteer(body, dt, figures.walkSpeed, true);
    }
    return LegStatus::Running;
}

LegStatus NodeRunner::StepWalk(IRunnerBody& body, float dt, float speed, bool turns) {
    const bool acrossGround = figures.acrossGround && turns;  // a climb goes straight up the wall
    if (Reached(body.Position(), goal, acrossGround)) {
        // Stops the body on arrival, but across the ground its vertical speed is kept so that
        // gravity goes on acting on it.
        body.Drive(acrossGround ? Vec3{0, body.Velocity().y, 0} : Vec3{}, dt);
        return Arrive(body);
    }
    if (acrossGround) return StepSteer(body, dt, speed, true);
    if (turns) Turn(body, goal, dt);
    body.MoveTo(MoveTowards(body.Position(), goal, speed * dt), dt);
    // A placed body has already moved and can arrive in this step. One under physics has only been
    // given a velocity, so its arrival shows in a later step.
    return Reached(body.Position(), goal, false) ? Arrive(body) : LegStatus::Running;
}

LegStatus NodeRunner::StepSteer(IRunnerBody& body, float dt, float speed, bool turns) {
    if (Reached(body.Position(), goal, true)) return Arrive(body);
    if (turns) Turn(body, goal, dt);
    // The direction includes the height difference, which takes its part of the speed: for a node
    // 3 metres across and 4 up, a speed of 3 gives 1.8 across the ground. The height itself is
    // left to the body's vertical speed.
    const Vec3 way = Direction(body.Position(), goal) * speed;
    body.Drive({way.x, body.Velocity().y, way.z}, dt);
    return LegStatus::Running;
}

LegStatus NodeRunner::StepHop(IRunnerBody& body, float dt) {
    const Vec3 target = Goal();
    const float across = FlatDistance(body.Position(), target);
    const bool grounded = body.IsGrounded();
    if (grounded && across <= figures.reachDistance) {
        body.Drive({}, dt);
        return Arrive(body);
    }
    // This must come before the take-off speed, since it also keeps the square root below from a
    // negative number.
    if (figures.hopHeight <= 0 || figures.hopGravity >= 0) return Arrive(body);  // it cannot leave the ground
    // Take-off happens once per landing, on the step where the ground is first found; `Start`
    // clears the flag so that the first hop can begin. A height of 3 under a gravity of -15 needs
    // the root of 90, about 9.5 metres a second.
    if (grounded && !wasGrounded) verticalSpeed = std::sqrt(figures.hopHeight * -2 * figures.hopGravity);

    const Vec3 way = Flat(target - body.Position());
    Vec3 forward = LengthSquared(way) > 1e-4f ? Normalized(way) * figures.hopSpeed : Vec3{};
    if (figures.hopBrakeDistance > 0 && across <= figures.hopBrakeDistance) {
        // Halfway into the braking distance the share is 0.5, so 8 metres a second across becomes
        // 4. Any rise above `keep` is cut by the same share, and again on each step spent near the
        // node; a slower rise is left as it is.
        const float share = Clamp01(across / figures.hopBrakeDistance);
        forward *= share;
        const float keep = figures.hopRiseNearNode;
        if (verticalSpeed > keep) verticalSpeed = keep + share * (verticalSpeed - keep);
    }
    verticalSpeed += figures.hopGravity * dt;
    body.Drive({forward.x, verticalSpeed, forward.z}, dt);
    Turn(body, target, dt);
    wasGrounded = grounded;
    return LegStatus::Running;
}

LegStatus NodeRunner::StepFlight(IRunnerBody& body, float dt, float speed, float height) {
    const bool follows = current == RunnerLeg::Dynamic;
    const Vec3 target = Goal();
    if (phase == Phase::Hold) {
        if (Distance(body.Position(), target) > figures.dynamicRange) {
            // The wait is counted only when there is a limit, because the first test ends the
            // condition otherwise.
            if (figures.holdLimit <= 0 || (held += dt) <= figures.holdLimit) return LegStatus::Running;
            running = false;  // its node keeps away: the leg gives up, as one that gets no nearer does
            return LegStatus::GaveUp;
        }
        phase = Phase::Flight;
        // The body may have moved during the wait, so the curve must begin where it is now.
        start = body.Position();
        t = 0;
    }
    if (phase == Phase::Flight) {
        // The landing is worked out again each step, which is what bends the flight after a moving
        // node. The time comes from the straight distance: 8 metres at a speed of 4 takes 2
        // seconds, however high the arc.
        const Vec3 landing = Landing(start, target, figures.landingOffset);
        const float flightTime = Distance(start, landing) / speed;
        const Vec3 aim = follows ? target : landing;
        if (!pushOnce && (t >= flightTime || Distance(body.Position(), aim) <= figures.reachDistance)) {
            phase = Phase::Correction;
        } else {
            t += dt;
            // A node that moves can bring the flight time down to nothing, and the floor keeps the
            // division below finite.
            const float time = follows ? std::max(flightTime, 0.001f) : flightTime;
            const Vec3 from = ArcPoint(start, landing, Clamp01(t / time), height);
            const Vec3 to = ArcPoint(start, landing, Clamp01((t + dt) / time), height);
            // The velocity is the difference between two points of the curve, one step apart, and
            // takes no account of where the body is.
            body.Drive(Length(to - from) > SmallestMove && dt > 0 ? (to - from) / dt : Vec3{}, dt);
            Turn(body, landing, dt);
            return LegStatus::Running;
        }
    }
    // The flight follows its curve whatever happens to the body, and a short walk makes up the difference.
    if (Reached(body.Position(), target, false)) return Arrive(body);
    body.MoveTo(MoveTowards(body.Position(), target, figures.walkSpeed * dt), dt);
    return LegStatus::Running;
}

bool NodeRunner::BeginWait(Vec2 range) {
    // A range with no positive end makes no draw. One that straddles zero may draw a value of zero
    // or less, which counts as no pause.
    waitLeft = range.x <= 0 && range.y <= 0 ? 0 : Random().Range(range.x, range.y);
    return waitLeft > 0;
}

}  // namespace Shared
