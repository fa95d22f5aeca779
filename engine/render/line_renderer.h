#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// A ribbon through points. The material's texture runs along it, u from 0 at the first point to 1 at the last,
/// times the texture scale: give it a texture that repeats.
class LineRenderer final : public QuadDrawable {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;                    // false: the points are local to its object
    float startWidth = 0.1f, endWidth = 0.1f;  // metres
    Color startColor, endColor;
    bool liesFlat = false;  // faces up rather than the camera

    void SetWidth(float metres) { startWidth = endWidth = metres; }

    void AddQuads(DrawList& list, const View& view) override;
};

}  // namespace Engine
