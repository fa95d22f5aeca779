#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// A straight piece of a closed outline, in pixels from the top left of a picture.
struct OutlineEdge {
    Vec2 from, to;
};

/// One byte a pixel, in rows from the top: a half on the outline, rising to one `spread` pixels inside it and falling
/// to zero as far outside. `bolder` moves the outline outwards by that many pixels.
///
/// Each edge visits only the pixels near it, which is quick enough to make a glyph in the frame that first shows it.
std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, glm::ivec2 size, float spread,
                                            float bolder);

}  // namespace Engine
