#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// A ribbon that its object leaves behind. It is laid only in frames that are drawn, and cleared when disabled.
class TrailRenderer final : public QuadDrawable {
public:
    float time = 0.4f;                                                     // seconds that a point lasts
    float minDistance = 0.2f;                                              // metres between points
    float startWidth = 0.4f, endWidth = 0;                                 // metres, from the object to the tail
    std::vector<Color> colors{Colors::White, Colors::White.WithAlpha(0)};  // spread evenly from the object to the tail
    bool emitting = true;

    void Clear() { laid.clear(); }

    void AddQuads(DrawList& list, const View& view) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnDisable() override;

    std::vector<Point> laid;  // oldest first
};

}  // namespace Engine
