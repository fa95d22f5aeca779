#pragma once

#include "engine/render/camera.h"
#include "modes/shared/shared.h"

namespace Shared {

/// A second camera that takes over from the main one, flies to a viewpoint, and later flies back.
class FocusCamera : public Component {
public:
    Ref<Camera> main;
    Ref<Camera> focusCamera;  // on this object
    Ref<Transform> target;    // the viewpoint
    Ref<Transform> lockAt;    // what it looks at from there

    /// Logs and does nothing unless `main`, `target` and `lockAt` are set.
    void SetFocus();
    void SetOutFocus();

protected:
    virtual void ShowJoystick(bool isShown) = 0;

private:
    void OnWake() override { focusCamera->SetEnabled(false); }
    Tween FlyTo(Vec3 position, Quat rotation);
};

}  // namespace Shared
