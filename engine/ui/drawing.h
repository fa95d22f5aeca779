#pragma once

#include <optional>

#include "engine/ui/painter.h"

namespace Engine {

class WorldCanvas;
class WorldText;
struct View;

/// Makes sure that the renderer asks the interface for its shapes.
void JoinDrawing();

/// How something flat in the world appears in a view.
struct Sighting {
    Plane plane;
    float distance;  // metres
    float alpha;
};

/// Nothing when it is out of sight, or faded out of it.
std::optional<Sighting> Sight(const WorldText& text, const View& view);
std::optional<Sighting> Sight(const WorldCanvas& canvas, const View& view);

}  // namespace Engine
