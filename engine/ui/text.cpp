/*
 * Hands text and style to the caption, keeps the colour in the graphic, and notes a resize when
 * the caption reports a change.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_tree.h"

namespace Engine {

Text::Text(std::string_view text, const TextStyle& style) : caption(text, style) {
    SetColor(style.color);
}

void Text::SetText(std::string_view text) {
    if (caption.SetText(text)) RectTree::NoteResized();
}

TextStyle Text::style() const {
    return caption.StyleIn(color());
}

void Text::SetStyle(const TextStyle& style) {
    SetColor(style.color);
    // A new colour alone returns false here, so nothing is noted.
    if (caption.SetStyle(style)) RectTree::NoteResized();
}

void Text::Paint(Painter& painter, Vec2 size) const {
    caption.Paint(painter, size, color(), face);
}

}  // namespace Engine
