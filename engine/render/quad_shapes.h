#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

// What sprites, lines, trails and particles have in common.
namespace Engine {

inline DrawStyle StyleOf(const Material& material) {
    return {.additive = material.blend == Blend::Additive, .fogged = material.fogged};
}

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// A band through the points, turned to the camera or lying flat, with the material's texture along it. With cap
/// vertices, each end is rounded by that many more corners.
void AddRibbon(DrawList& list, const View& view, std::span<const RibbonPoint> points, const Material& material,
               bool liesFlat = false, int capVertices = 0);

}  // namespace Engine
