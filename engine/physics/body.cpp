/*
 * Gathers velocity, forces and impulses for a body and turns them into motion once per fixed step.
 * `Step` updates the velocities first and then picks a way to move: `Fly` without solids, `Glide`
 * for a single solid with frozen rotation, and `Tumbling` for the rest. The carrier remembers the
 * ground that `Glide` ended on, and `Ride` lets that ground take the body along.
 */
#include "engine/physics/body.h"

#include "engine/physics/collide/mover.h"
#include "engine/physics/collide/tumbling.h"

namespace Engine {
namespace {

using namespace Collide;

constexpr float FastestSpin = 7;      // radians a second
constexpr float GroundNormal = 0.5f;  // a surface that faces further up than this has friction
constexpr float PushReach = 1;        // metres

Vec3 Checked(Vec3 vector) {
    // The squared length catches a bad component, and also finite vectors so long that their
    // square overflows.
    if (!std::isfinite(LengthSquared(vector)))
        throw Fault("a body was given a velocity or a force that is not a number");
    return vector;
}

float Damping(float drag) {
    // With a step of 0.02 s, a drag of 2 keeps 0.96 of the velocity. The clamp makes a huge drag
    // stop the body rather than reverse it.
    return Clamp01(1 - drag * Time::FixedDelta);
}

}  // namespace

Body& Body::SetKinematic(bool on) {
    kinematic = on;
    if (on) linear = angular = pendingForce = {};
    if (on) carrier.Clear();
    return *this;
}

void Body::SetVelocity(Vec3 velocity) {
    if (!kinematic) linear = Checked(velocity);
}

void Body::SetAngularVelocity(Vec3 velocity) {
    // Caps the length and keeps the direction: (0, 10, 0) becomes (0, 7, 0).
    if (!kinematic && !freezeRotation) angular = MoveTowards({}, Checked(velocity), FastestSpin);
}

void Body::AddForce(Vec3 force) {
    if (!kinematic) pendingForce += Checked(force);
}

void Body::AddImpulse(Vec3 impulse) {
    AddVelocity(impulse / mass);
}

void Body::AddTorqueImpulse(Vec3 impulse) {
    SetAngularVelocity(angular + impulse / (mass * Tumbling::UnitInertia(TheSpace().SolidsOf(object()))));
}

void Body::MovePosition(Vec3 position) {
    // This must come before the position is written, as the distance is measured from the old one.
    TheSpace().NoteTravel(object(), Distance(position, transform().position()));
    transform().SetPosition(position);
}

void Body::OnWake() {
    TheSpace().NoteNewActor(object());
}

void Body::OnEnable() {
    roster.Join(*this);
}

void Body::OnDisable() {
    roster.Leave();
    linear = angular = pendingForce = {};
    carrier.Clear();
}

void Body::Ride() {
    if (kinematic || !freezeRotation) return carrier.Clear();
    const auto solids = TheSpace().SolidsOf(object());
    if (solids.size() != 1) return carrier.Clear();
    carrier.Carry(*solids.front());
}

void Body::Step() {
    constexpr float dt = Time::FixedDelta;
    if (useGravity) linear += Physics::Gravity() * dt;
    // The exchange empties the sum, so a force acts for one step: 50 N on 5 kg over 0.02 s adds
    // 0.2 m/s.
    AddImpulse(std::exchange(pendingForce, {}) * dt);
    linear *= Damping(drag);
    angular *= freezeRotation ? 0 : Damping(angularDrag);

    auto solids = TheSpace().SolidsOf(object());
    if (solids.size() != 1 || !freezeRotation) carrier.Clear();
    if (solids.empty()) return Fly();
    if (freezeRotation && solids.size() == 1) return Glide(solids.front()->collider);
    PerRun<Tumbling>().Enter(*this, std::move(solids));
}

void Body::Fly() {
    constexpr float dt = Time::FixedDelta;
    if (linear != Vec3{}) MovePosition(transform().position() + linear * dt);
    if (Normalized(angular) == Vec3{}) return;
    // Multiplying from the left turns the body about a world axis, as `angular` is in world space.
    transform().SetRotation(AngleAxis(Degrees(Length(angular)) * dt, Normalized(angular)) * transform().rotation());
}

void Body::Glide(Collider& solid) {
    Mover mover(Space::ProxyOf(solid), Length(linear) * Time::FixedDelta + PushReach);
    mover.Depenetrate();
    Proxy* ground = nullptr;
    linear = mover.Slide(linear, Time::FixedDelta, [&](const Mover::Touch& touch, Vec3& velocity) {
        const Vec3 normal = touch.gap.normal;
        if (normal.y < GroundNormal) return;
        ground = touch.other;
        // The speed into the ground stands in for the load on it. Landing at 0.2 m/s with a
        // friction of 0.6 takes up to 0.12 m/s off the speed along the surface, and never reverses
        // it.
        const float pressure = -Dot(velocity, normal);
        velocity = MoveTowards(velocity + normal * pressure, {}, friction * pressure);
    });
    // At speed it skims short slabs without striking any: being lifted out of them is all that ends its fall.
    const Vec3 skimmed = mover.moved();
    mover.Depenetrate();
    const Vec3 lifted = Normalized(mover.moved() - skimmed);
    // Only the part of the velocity that runs against the lift is removed. Without a lift the
    // direction is zero and nothing changes.
    linear -= lifted * std::min(Dot(linear, lifted), 0.0f);
    carrier.StandOn(ground ? &ground->collider : nullptr);
    mover.Commit(object());
}

}  // namespace Engine
