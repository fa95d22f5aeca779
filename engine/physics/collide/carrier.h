#pragma once

#include "engine/physics/collide/space.h"

namespace Engine::Collide {

/// What a controller or an upright body stands on, and where that stood when the rider last went with it. Each
/// physics step the rider is moved and turned about the vertical as its ground has been since, so that it rides
/// platforms, lifts and turntables. A rider that is a child of its ground already goes with it and is left alone.
class Carrier {
public:
    /// After each move of the rider: what it now stands on, or nothing.
    void StandOn(Collider* ground);

    /// `self` is the rider's solid. The move goes along whatever else is in the way.
    void Carry(Proxy& self);

    void Clear() { ground = nullptr; }

private:
    void Note();

    Ref<Collider> ground;
    Vec3 position;
    Quat rotation;
};

}  // namespace Engine::Collide
