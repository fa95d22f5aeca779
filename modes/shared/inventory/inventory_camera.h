#pragma once

#include "modes/shared/camera/focus_camera.h"

namespace Shared {

/// While the inventory is open the camera flies round to the front of the player, who then stands at the side of
/// the window; it flies back as the window closes.
class InventoryCamera : public FocusCamera {
public:
    Callback<bool> showJoystick;

    /// The viewpoint is the player's own, made on the first visit of that body.
    void FocusOn(Object& player);
    void FocusOut();

private:
    void ShowJoystick(bool isShown) override {
        if (showJoystick) showJoystick(isShown);
    }

    bool focused = false;
};

/// The camera, off until the inventory opens. `parent` may be live.
InventoryCamera& AddInventoryCamera(Object& parent);

}  // namespace Shared
