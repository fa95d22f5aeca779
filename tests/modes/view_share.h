#pragma once

#include <functional>

#include "art/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "modes/shared/shared.h"

// What the eye sees through the main camera, told by rays through a grid of its screen against what is solid and what
// is drawn of the walls beside it: how much of the view is filled close by, and how much of the player shows.
namespace Shared {

/// Whether what is drawn of it and below it is faded, so that the eye sees through it.
inline bool IsFaded(const Object& thing) {
    const auto drawn = thing.FindAllInChildren<MeshRenderer>();
    return !drawn.empty() &&
           std::ranges::all_of(drawn, [](const auto& each) { return !each->IsActiveAndEnabled() || each->alpha() < 0.5f; });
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

/// Whether the segment from `from` to `to` passes through the box.
inline bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], move = to[axis] - from[axis];
        if (std::abs(move) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / move, far = (box.max[axis] - start) / move;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// The share of points over the player's body, from its feet to its head and across its width, that the camera sees
/// past what is solid and past the unfaded drawn parts of the things that `blocks` names.
inline float FigureShown(const Transform& player, float height, float width,
                         const std::function<bool(const Object&)>& blocks) {
    const auto camera = Camera::Main();
    if (!camera) return 0;
    const Vec3 eye = camera->transform().position();
    const Vec3 across = Normalized(Flat(camera->transform().right()));
    auto drawn = Scenes::FindAll<MeshRenderer>();
    std::erase_if(drawn, [&](const auto& each) { return !each->IsActiveAndEnabled() || !blocks(each->object()); });
    int shown = 0, all = 0;
    for (const float up : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        for (const float aside : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            const Vec3 point = player.position() + Axis::Up * (up * height) + across * (aside * width);
            const Vec3 to = point - eye;
            const float distance = Length(to);
            ++all;
            if (Physics::Raycast(eye, to / distance, distance - 0.3f, LayerMask::Of(Art::Layers::Ground),
                                 Triggers::Ignore))
                continue;
            const bool hidden = std::ranges::any_of(drawn, [&](const auto& each) {
                return each->alpha() >= 0.5f && Crosses(each->bounds(), eye, point);
            });
            if (!hidden) ++shown;
        }
    }
    return static_cast<float>(shown) / static_cast<float>(all);
}

}  // namespace Shared
