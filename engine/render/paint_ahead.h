#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Engine {

struct PortraitOrder;

/// Has the renderer paint a portrait before it is first shown, a few a frame within its share of a frame for
/// portraits, after those that are shown: for the pictures of a panel that is made ahead of its opening, so that the
/// opening does not paint them all at once. A sprite that is no portrait, or one painted already, costs nothing.
void PaintAhead(const Sprite& sprite);

/// For the renderer: the next portrait asked for ahead, or none.
std::shared_ptr<PortraitOrder> NextPaintedAhead();

}  // namespace Engine
