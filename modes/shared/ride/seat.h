#pragma once

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Holds a rider on a ride that carries it off on its own path (a box, a car, a pulley, a coaster): the rider becomes
/// a child of the seat, falls no longer and is pushed by nothing, and its controls are locked, until it is released.
/// Standing on a moving floor needs none of this: the ground carries whoever stands on it.
class Seat {
public:
    /// The mode's lock on its rider's controls: called with true as it is seated and with false as it is released.
    Callback<Object& /*rider*/, bool /*locked*/> lock;

    /// At the seat's origin, facing as the seat does. Another rider on it is first let off where it sits.
    void Take(Object& rider, Transform& seat);

    /// Puts the rider back on the seat, for rides that hold it there against their own animation.
    void Hold();

    /// Under `parent` at `place`, upright, with the physics and controls that it had. With no parent it is a root of
    /// the scene that it came from, not of the ride's: a player let off a level's ride outlives the level.
    void Release(Ref<Transform> parent, Vec3 place);

    Ref<Object> rider() const { return seated; }

private:
    void Unlock();

    Ref<Object> seated;
    Ref<Transform> place;
    Ref<Transform> home;  // its parent before
    Ref<Scene> homeScene;
    Ref<Body> body;
    Ref<CharacterController> controller;
    bool bodyWasKinematic = false;
    bool controllerWasOn = false;
};

}  // namespace Shared
