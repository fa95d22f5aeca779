/*
 * Hangs a viewpoint and a point to look at on the player's body and starts the base class's flight
 * to them from the main camera. The way out does something only after a way in that got as far as
 * the flight.
 */
#include "modes/shared/inventory/inventory_camera.h"

namespace Shared {

void InventoryCamera::FocusOn(Object& player) {
    constexpr Vec3 Viewpoint{-1.4f, 1.7f, 3.6f}, LookAt{-1.6f, 1.1f, 0};  // metres, in front and to the side
    main = Camera::Main();
    if (!main || main == focusCamera) return;
    // A later visit finds both points by name instead of adding more, and as children of the body
    // they move with it.
    target = player.FindChild("InventoryViewpoint");
    if (!target) target = player.AddChild("InventoryViewpoint", Viewpoint);
    lockAt = player.FindChild("InventoryLookAt");
    if (!lockAt) lockAt = player.AddChild("InventoryLookAt", LookAt);
    SetFocus();
    focused = true;
}

void InventoryCamera::FocusOut() {
    // Clearing the flag in the test itself makes a second close in a row do nothing.
    if (!std::exchange(focused, false) || !main) return;
    SetOutFocus();
}

InventoryCamera& AddInventoryCamera(Object& parent) {
    Object& holder = parent.AddChild("InventoryCamera");
    holder.SetActive(false);  // so that it wakes with its camera in place
    auto& camera = holder.Add<Camera>();
    auto& focus = holder.Add<InventoryCamera>();
    focus.focusCamera = camera;
    holder.SetActive(true);
    return focus;
}

}  // namespace Shared
