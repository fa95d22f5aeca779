#pragma once

#include "engine/physics/collide/shape.h"

class rcContext;
struct rcHeightfield;

namespace Engine {

/// Adds a shape to the columns of a height field. A convex one is filled, so no floor is found inside a wall.
/// `flattestWall` is the upward part of its normal; tops within `mergeCells` of each other count as one.
void Voxelize(const Collide::Shape& shape, float flattestWall, int mergeCells, rcContext& context,
              rcHeightfield& field);

}  // namespace Engine
