#pragma once

#include "modes/glastor/data/enums.h"
#include "modes/shared/camera/first_person.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Glastor {

/// The mode's camera rig: it follows the player's look-at point, turns with drags on the right half of the screen,
/// keeps out of walls, and switches to the player's eyes for duels.
class CameraController : public Singleton<CameraController> {
public:
    Ref<Shared::OrbitFollow> rig;
    Ref<Shared::FirstPersonView> view;
    Ref<Camera> camera;
    Ref<Transform> pointHandle;  // where the player's shots leave from: just below the middle of the view
    float pitch = 18;            // degrees, looking down on the player

    CamType camType() const { return view->camType(); }

    /// Follows the target, looking along `forward` from behind it.
    void SetTarget(Ref<Transform> target, Vec3 forward);

    void ChangeCamType(CamType camType);
    void EnableLayer(std::string_view layerName) { view->EnableLayer(layerName); }
    void DisableLayer(std::string_view layerName) { view->DisableLayer(layerName); }

private:
    void Init() override {}
    /// A fall is watched from the way, not followed down: the rig goes no lower than the floor of the stretch that the
    /// player is over.
    void OnUpdate() override;
};

}  // namespace Glastor
