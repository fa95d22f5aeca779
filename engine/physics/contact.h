#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// Where two solid colliders met.
struct Contact {
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;  // away from `other`
};

/// For a component that wants to hear of solid contacts made by a controller or a dynamic body. Both sides hear, in
/// the physics step, on the same objects as trigger events.
class ContactListener {
public:
    /// Once for each touch, however long it lasts.
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
