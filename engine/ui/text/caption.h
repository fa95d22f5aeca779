#pragma once

#include <memory>

#include "engine/ui/text_style.h"

namespace Engine {

class Painter;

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
    void Paint(Painter& painter, Vec2 box, Color color) const;

private:
    struct Type;
    Type& Shaped() const;

    std::string markup;
    TextStyle look;
    mutable std::unique_ptr<Type> type;
};

}  // namespace Engine
