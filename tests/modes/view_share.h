#pragma once

#include "art/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "modes/shared/shared.h"

// What the eye sees through the main camera, told by rays through a grid of its screen against what is solid: how much
// of the view is filled close by.
namespace Shared {

/// Whether what is drawn of it and below it is faded, so that the eye sees through it.
inline bool IsFaded(const Object& thing) {
    const auto drawn = thing.FindAllInChildren<MeshRenderer>();
    return !drawn.empty() && std::ranges::all_of(drawn, [](const auto& each) {
        return !each->IsActiveAndEnabled() || each->alpha() < 0.5f;
    });
}

/// The share of the screen that anything solid, a rival or a ladder fills within `within` metres of the camera,
/// leaving out what is faded.
inline float NearShare(float within = 2) {
    constexpr int Columns = 64, Rows = 36;
    const auto camera = Camera::Main();
    if (!camera) return 0;
    const LayerMask seen = LayerMask::Of(Art::Layers::Ground, Art::Layers::Rival, Art::Layers::Ladder);
    int near = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2 at{(static_cast<float>(column) + 0.5f) / Columns, (static_cast<float>(row) + 0.5f) / Rows};
            const auto ray = camera->ViewportPointToRay(at);
            const auto hit = Physics::Raycast(ray.origin, ray.direction, within, seen, Triggers::Include);
            if (hit && !IsFaded(hit->collider->object())) ++near;
        }
    }
    return static_cast<float>(near) / (Columns * Rows);
}

}  // namespace Shared
