#pragma once

#include <vector>

#include "engine/nav/nav_surface.h"
#include "engine/physics/collide/shape.h"

namespace Engine {

/// What the polygons of links are marked as.
inline constexpr unsigned char LinkArea = 1;

/// What a mesh is baked from, in world space.
struct BakeInput {
    struct Link {
        Vec3 start;
        Vec3 end;
        bool bidirectional;
    };

    NavSettings settings;
    std::vector<Collide::Shape> solids;
    std::vector<Link> links;
};

/// The square tiles that have something to walk on, in Detour's format.
struct BakedTiles {
    Vec3 origin;
    float tileSize = 0;  // metres
    std::vector<std::vector<unsigned char>> tiles;
};

/// Bakes with Recast on a few threads. The tiles are independent, so the result does not depend on the threads.
BakedTiles BakeTiles(const BakeInput& input);

}  // namespace Engine
