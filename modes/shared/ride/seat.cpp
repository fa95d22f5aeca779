/*
 * Seats one rider at a time by making it a child of the seat, after noting its parent, its scene
 * and the state of its physics parts. `Release` moves it out again, and `Unlock` restores that
 * state and clears what was noted.
 */
#include "modes/shared/ride/seat.h"

namespace Shared {

void Seat::Take(Object& rider, Transform& seat) {
    // Noting the state again here would record the seated one, kinematic and with the controller
    // off, as the one to restore.
    if (seated.Get() == &rider) return Hold();
    if (seated) Release(home, seated->position());
    seated = rider;
    place = seat;
    home = rider.parent();
    homeScene = rider.scene();
    body = rider.Find<Body>();
    controller = rider.Find<CharacterController>();
    if (body) {
        bodyWasKinematic = body->isKinematic();
        body->SetKinematic();
    }
    if (controller) {
        controllerWasOn = controller->enabled();
        controller->SetEnabled(false);
    }
    rider.SetParent(seat);
    Hold();
    if (lock) lock(rider, true);
}

void Seat::Hold() {
    if (seated && place) seated->SetLocalPose({}, {});
}

void Seat::Release(Ref<Transform> parent, Vec3 at) {
    if (!seated) return;
    if (parent || !homeScene) {
        seated->SetParent(parent);
    } else {
        seated->MoveToScene(*homeScene);
    }
    seated->SetPosition(at);
    seated->SetRotation(Yaw(seated->yaw()));
    Unlock();
}

void Seat::Unlock() {
    // Emptied first, so `rider()` gives nothing by the time `lock` is called.
    Object& rider = *std::exchange(seated, nullptr);
    if (body) body->SetKinematic(bodyWasKinematic);
    if (controller) controller->SetEnabled(controllerWasOn);
    body = nullptr;
    controller = nullptr;
    place = nullptr;
    home = nullptr;
    homeScene = nullptr;
    if (lock) lock(rider, false);
}

}  // namespace Shared
