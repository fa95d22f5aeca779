#pragma once

#include <vector>

#include "art/art.h"
#include "engine/platform/data.h"

namespace Art {

/// Pixels along one side of an icon.
inline constexpr int CellSize = 128;

/// A square picture, in rows from the top.
using Cell = std::vector<Color>;

/// The signed distance from `point` to a box about the origin: negative inside.
float RoundedBox(Vec2 point, Vec2 halfSize, float radius);

/// Paints an icon: a list of layers, back to front, which gets a dark outline as a whole. A layer is a colour and
/// shapes, such as "#ffd335; circle 50 50 40; -circle 50 50 10", on a field of 100 by 100 with Y down. A "-" cuts the
/// shape out of the layer. Angles are degrees clockwise from twelve o'clock.
///
///     circle X Y RADIUS                    line RADIUS X Y X Y ...
///     box X Y WIDTH HEIGHT RADIUS TURN     polygon RADIUS X Y X Y X Y ...
///     arc X Y RADIUS THICKNESS FROM TO     star X Y OUTER INNER POINTS RADIUS
Cell PaintIcon(const Data& recipe);

}  // namespace Art
