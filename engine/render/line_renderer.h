#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Colours along a line: each key at a fraction of its length from 0 to 1, blended between neighbouring keys. Before
/// the first key and after the last, those keys' colours.
struct Gradient {
    struct Key {
        float at;
        Color color;
    };

    std::vector<Key> keys;  // in rising order of `at`

    Color At(float fraction) const;
};

/// A ribbon through points, as many as its shape needs. The material's texture runs along it, u from 0 at the first
/// point to 1 at the last, times the texture scale: give it a texture that repeats.
class LineRenderer final : public QuadDrawable {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;                    // false: the points are local to its object
    float startWidth = 0.1f, endWidth = 0.1f;  // metres
    Color startColor, endColor;
    Gradient gradient;      // with keys, it colours the line along its length in place of the two above
    bool liesFlat = false;  // faces up rather than the camera
    int capVertices = 0;    // corners that round each end

    void SetWidth(float metres) { startWidth = endWidth = metres; }

    void AddQuads(DrawList& list, const View& view) override;
};

}  // namespace Engine
