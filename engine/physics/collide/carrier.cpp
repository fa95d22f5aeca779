#include "engine/physics/collide/carrier.h"

#include "engine/async/time.h"
#include "engine/physics/collide/mover.h"

namespace Engine::Collide {
namespace {

/// Metres in one step. A ground that goes further has been put somewhere else, and the rider stays behind.
constexpr float FarthestCarry = 30 * Time::FixedDelta;

/// Metres between the rider and its ground beyond which it has been put somewhere else.
constexpr float Reach = 0.25f;

/// The part of a rotation that turns about the vertical.
Quat TurnAboutUp(Quat rotation) {
    const Quat twist(rotation.w, 0, rotation.y, 0);
    const float length = glm::length(twist);
    return length > 1e-6f ? twist / length : Quat{};
}

}  // namespace

void Carrier::StandOn(Collider* now) {
    if (ground.Get() == now) return;
    ground = now;
    if (now) Note();
}

void Carrier::Note() {
    position = ground->transform().position();
    rotation = ground->transform().rotation();
}

void Carrier::Carry(Proxy& self) {
    if (!ground) return;
    if (!ground->IsActiveAndEnabled()) return Clear();
    const Transform& base = ground->transform();
    Object& rider = self.actor ? *self.actor : self.collider.object();
    const Vec3 was = position;
    const Quat wasTurned = rotation;
    Note();
    if ((position == was && rotation == wasTurned) || rider.IsWithin(base)) return;
    const Quat turn = rotation * glm::conjugate(wasTurned);

    TheSpace().CatchUp();
    const Proxy& under = Space::ProxyOf(*ground);
    const Vec3 feet = rider.position();
    const Vec3 way = position + turn * (feet - was) - feet;
    if (Length(way) > FarthestCarry || !Intersect(Grown(self.shape.bounds, Reach + Length(way)), under.shape.bounds))
        return Clear();
    if (way != Vec3{}) {
        Mover mover(self, Length(way), &Space::ProxyOf(*ground));
        mover.Slide(way, 1);
        mover.Commit(rider);
    }
    const Quat yaw = TurnAboutUp(turn);
    if (yaw != Quat{}) rider.SetRotation(yaw * rider.rotation());
}

}  // namespace Engine::Collide
