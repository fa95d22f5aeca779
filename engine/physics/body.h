#pragma once

#include "engine/physics/collide/carrier.h"
#include "engine/physics/collider.h"
#include "engine/scene/roster.h"

namespace Engine {

/// A rigid body made of the colliders on its object and below it. A dynamic one is moved by the physics step; a
/// kinematic one only through its transform. Writing the transform places either kind.
///
/// With `freezeRotation` and one solid collider it is fit to be a character driven by its velocity: it slides along
/// walls without friction, crosses seams and never tunnels. It is blocked by other bodies and does not shove them.
/// The ground that it stands on carries it and turns it about the vertical, as a character controller's does.
class Body final : public BuiltInComponent, public PhysicsActor {
public:
    float mass = 1;             // kilograms
    float drag = 0;             // the share of its velocity that it loses in a second
    float angularDrag = 0.05f;  // the same for its spin
    float friction = 0.6f;      // against the ground; 0 is ice
    bool useGravity = true;
    bool freezeRotation = false;  // only the transform turns it

    bool isKinematic() const { return kinematic; }

    /// Becoming kinematic stops it. A kinematic body ignores velocities, forces and impulses.
    Body& SetKinematic(bool on = true);

    Vec3 velocity() const { return linear; }
    void SetVelocity(Vec3 velocity);

    /// Radians a second about each world axis.
    Vec3 angularVelocity() const { return angular; }
    void SetAngularVelocity(Vec3 velocity);

    /// Acts throughout the next physics step.
    void AddForce(Vec3 force);

    /// These act at once.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    void AddVelocity(Vec3 change) { SetVelocity(linear + change); }

    /// Like writing the position, but it counts as travel however far it is: triggers on the way are entered.
    void MovePosition(Vec3 position);

private:
    friend class Physics;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Ride();
    void Step();
    void Fly();
    void Glide(Collider& solid);

    Roster<Body> roster;
    Collide::Carrier carrier;
    bool kinematic = false;
    Vec3 linear;
    Vec3 angular;
    Vec3 pendingForce;
};

}  // namespace Engine
