#pragma once

#include "modes/pavrel/pavrel.h"

namespace Engine {
class Camera;
}

namespace Pavrel {

/// Stops a camera drawing one layer, the rivals' by default, beyond a distance from it.
class CameraDistanceCulling : public Component {
public:
    std::string layerName = "AI67";
    float hideDistance = 300;  // metres
    Ref<Camera> cam;           // unless set, the camera of its own object

    void ApplyCulling();
    void SetHideDistance(float distance);

private:
    void OnWake() override;
    void OnStart() override { ApplyCulling(); }

    int layerIndex = -1;  // until the name is found
};

}  // namespace Pavrel
