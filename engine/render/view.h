#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/scene/layer_mask.h"

namespace Engine {

/// A point of view for one picture: where it is and what it can see.
struct View {
    View(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers = {});

    /// These may say yes for something just outside a corner.
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& bounds) const;

    Vec3 position;
    Quat rotation;
    Vec3 right, up, forward;
    Mat4 worldToClip;
    LayerMask layers;

    /// Metres beyond which nothing on a layer is drawn; 0: no limit but the far clip.
    std::array<float, LayerCount> layerCullDistances{};
    bool sphericalCulling = false;  // true: measured from the eye; false: along the view

    /// Whether a ball on that layer lies wholly beyond the layer's cull distance.
    bool IsCulled(int layer, Vec3 center, float radius) const;

    /// From 1 down to 0 as a point comes within a few metres ahead of the eye. A label or badge that always faces
    /// the eye fades by it: one that drifts between the camera and the player would fill the screen.
    float NearFade(Vec3 point) const;

private:
    std::array<Vec4, 6> planes;  // facing inwards
};

/// Whether a ball of that radius is so far away that it would cover only a few pixels.
inline bool IsSpeck(float radius, float distance) {
    return radius * 250 < distance;
}

}  // namespace Engine
