#pragma once

#include "engine/physics/collide/carrier.h"
#include "engine/physics/collider.h"
#include "engine/scene/roster.h"

namespace Engine {

/// Where a move was stopped.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// An upright capsule that goes where it is told: it slides along walls, takes steps and slopes, and never tunnels.
/// It has no gravity of its own. Moving solids push it, and the ground that it stood on at its last move carries it
/// and turns it about the vertical, each physics step and before each move. Writing its position is a teleport.
class CharacterController final : public CapsuleCollider, public PhysicsActor {
public:
    float slopeLimit = 45;    // degrees; anything steeper is a wall to slide down
    float stepOffset = 0.3f;  // metres; the highest ledge that it walks up

    /// Its feet are at the object's origin.
    explicit CharacterController(float radius = 0.5f, float height = 2)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    /// Does nothing while it is disabled.
    CollisionFlags Move(Vec3 motion);

    /// These four describe the last move.
    CollisionFlags collisionFlags() const { return flags; }
    bool isGrounded() const { return flags.below; }
    Ref<Collider> ground() const { return floor; }
    Vec3 velocity() const { return lastVelocity; }

private:
    friend class Physics;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(Collide::Shape& shape) const override;

    /// Goes with its ground as it has moved since it last did.
    void Ride();
    /// Steps out of the solids that have moved into it.
    void GiveWay();

    Roster<CharacterController> roster;
    Collide::Carrier carrier;
    CollisionFlags flags;
    Ref<Collider> floor;
    Vec3 lastVelocity;
};

}  // namespace Engine
