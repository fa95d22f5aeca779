#pragma once

#include <vector>

#include "engine/ui/rect.h"
#include "hub/hub.h"

namespace Engine {
class GridLayout;
}

namespace Common {

/// Sizes the cards of the mode list to the screen's shape: as many columns as the width has room for, and cards short
/// enough that the top of the next row shows below the first, so that a new player sees at once that there are more
/// games than fit.
///
/// Each card is made at `cardSize` and stands in the middle of a cell of the grid, scaled down to the cell. Where the
/// height keeps the cards from filling the width, the columns stand farther apart, so that the first and the last
/// line up with the edges of the list as the header above them does.
class ModeCardGrid : public Component {
public:
    Ref<Rect> viewport;  // what the list is seen through
    Ref<GridLayout> grid;
    std::vector<Ref<Object>> cards;
    Vec2 cardSize{580, 704};    // units, at full size
    Vec2 gap{36, 36};           // units between cards, at the least
    float nextRowShown = 0.2f;  // of a card's height, at the least, below the first row
    float largestScale = 1;     // a card is never drawn larger than it was made

    /// At once; the list keeps itself fitted from then on, whenever the screen or the grid's margins change.
    void Fit();

private:
    void OnStart() override { Fit(); }
    void OnUpdate() override;

    Vec3 fittedTo{0};  // the safe area's size and the top margin, when last fitted
};

}  // namespace Common
