#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/text_style.h"

namespace Engine {

class Painter;

/// Tints the letters of a text with the middle row of a picture, which repeats along the line.
struct TextFace {
    SharedTexture texture;  // RGBA; none: no tint
    float offset = 0;       // in widths of the picture
};

/// A text in a style, and the type that was last set from them: what `Text` and `WorldText` have in common.
class Caption {
public:
    Caption(std::string_view text, const TextStyle& style);
    ~Caption();

    const std::string& text() const { return markup; }
    TextStyle StyleIn(Color color) const;

    /// Whether that changed anything.
    bool SetText(std::string_view text);
    bool SetStyle(const TextStyle& style);

    Vec2 Measure(float width) const;

    /// In a box whose bottom left is the origin. Along an axis on which the box has no size, the text is unbounded.
    void Paint(Painter& painter, Vec2 box, Color color, const TextFace& face) const;

private:
    struct Type;
    Type& Shaped() const;
    void PaintLetters(Painter& painter, const Type& set, Color color, const TextFace& face) const;

    std::string markup;
    TextStyle look;
    mutable std::unique_ptr<Type> type;
};

}  // namespace Engine
