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

/// A close-up camera for `body`, off until asked: it flies to `viewpoint` and looks at `lookAt`, both in the body's
/// own space.
template <std::derived_from<FocusCamera> Focus>
Focus& AddFocusCamera(Object& body, Vec3 viewpoint, Vec3 lookAt) {
    Object& holder = body.AddChild("FocusCamera");
    auto& focus = holder.Add<Focus>();
    focus.focusCamera = holder.Add<Camera>();
    focus.target = body.AddChild("FocusPoint", viewpoint);
    focus.lockAt = body.AddChild("FocusLookAt", lookAt);
    return focus;
}

}  // namespace Shared
