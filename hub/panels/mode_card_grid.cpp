#include "hub/panels/mode_card_grid.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"

namespace Common {

// Only a new shape of the screen, or a new margin, can call for other cards: nothing else is worked out in play.
void ModeCardGrid::OnUpdate() {
    if (!grid) return;
    const Vec3 now{Screen::SafeArea().size(), grid->padding.top};
    if (now == fittedTo) return;
    fittedTo = now;
    Fit();
}

void ModeCardGrid::Fit() {
    if (!viewport || !grid) return;
    const Vec2 room = viewport->size();
    const float across = room.x - grid->padding.left - grid->padding.right;
    const float below = room.y - grid->padding.top;  // the first row begins under the top margin

    // The height sets the largest card; the columns that such cards would nearly fill are then widened or narrowed
    // to fill the width, and never drawn taller than the height allows. What the height leaves of the width goes
    // between the columns.
    const float byHeight = std::min(largestScale, (below - gap.y) / (cardSize.y * (1 + nextRowShown)));
    if (across <= 0 || byHeight <= 0) return;
    const int fit = std::max(1, static_cast<int>(std::lround((across + gap.x) / (cardSize.x * byHeight + gap.x))));
    const float gaps = static_cast<float>(fit - 1);
    const float byWidth = (across - gaps * gap.x) / (static_cast<float>(fit) * cardSize.x);
    const float chosen = std::min(byHeight, byWidth);
    const float spare = across - static_cast<float>(fit) * cardSize.x * chosen - gaps * gap.x;

    grid->cellSize = cardSize * chosen;
    grid->spacing = {fit > 1 ? gap.x + std::max(0.0f, spare) / gaps : gap.x, gap.y};
    grid->columns = fit;
    for (const auto& card : cards)
        if (card) card->SetLocalScale(chosen);
    grid->Refresh();
}

}  // namespace Common
