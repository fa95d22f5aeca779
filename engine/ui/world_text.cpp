#include "engine/ui/world_text.h"

#include "engine/ui/drawing.h"

namespace Engine {

WorldText::WorldText(std::string_view text, const TextStyle& style) : caption(text, style), tint(style.color) {}

TextStyle WorldText::style() const {
    return caption.StyleIn(tint);
}

void WorldText::SetStyle(const TextStyle& style) {
    tint = style.color;
    caption.SetStyle(style);
}

void WorldText::Paint(Painter& painter) const {
    Painter centred = painter.Within({.origin = box * -0.5f});
    caption.Paint(centred, box, tint, face);
}

float WorldText::Reach() const {
    // No character is wider than an em or shorter than a byte, which bounds it without setting any type.
    return Length(box) + style().size * static_cast<float>(text().size() + 1);
}

std::pair<Vec2, Vec2> WorldText::Bounds() const {
    Vec2 size = caption.Measure(box.x > 0 ? box.x : Infinity);
    for (int axis = 0; axis < 2; ++axis) {
        if (box[axis] > 0) size[axis] = std::min(size[axis], box[axis]);  // it shrinks to fit
    }
    const Vec2 anchor = AlignPoint(style().align);
    const Vec2 lowest = anchor * box - box * 0.5f - anchor * size;
    return {lowest, lowest + size};
}

void WorldText::OnWake() {
    JoinDrawing();
}

}  // namespace Engine
