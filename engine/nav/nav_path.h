#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// A point on a mesh, with the polygon that holds it.
struct NavPlace {
    Vec3 point;
    std::uint64_t polygon = 0;
};

struct NavCorner {
    NavPlace place;
    bool startsLink = false;  // the next corner is the link's other end
};

/// The corners still to be reached, the next one first.
using NavPath = std::vector<NavCorner>;

}  // namespace Engine
