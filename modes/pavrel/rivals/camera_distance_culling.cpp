/*
 * Looks up the camera and the layer's index once on waking, switching itself off if either is
 * missing, then writes the distance into the camera's per-layer table. Later changes of distance
 * go through that same write.
 */
#include "modes/pavrel/rivals/camera_distance_culling.h"

#include "engine/render/camera.h"

namespace Pavrel {

void CameraDistanceCulling::OnWake() {
    if (!cam) cam = object().Find<Camera>();
    if (!cam) {
        Log::Error("[CameraDistanceCulling] Không tìm thấy Camera!");
        return SetEnabled(false);
    }
    layerIndex = LayerNames::Find(layerName);
    if (layerIndex < 0) {
        Log::Error("[CameraDistanceCulling] Layer '{}' không tồn tại!", layerName);
        return SetEnabled(false);
    }
    ApplyCulling();
}

void CameraDistanceCulling::ApplyCulling() {
    // A distance set before waking is only stored here; OnWake applies it once both are found.
    if (layerIndex < 0 || !cam) return;
    cam->layerCullDistances.at(layerIndex) = hideDistance;
    cam->layerCullSpherical = true;
    Log::Info("[Culling] Dang ap dung khoang cach {} cho layer {}", hideDistance, layerName);
}

void CameraDistanceCulling::SetHideDistance(float distance) {
    hideDistance = distance;
    ApplyCulling();
}

}  // namespace Pavrel
