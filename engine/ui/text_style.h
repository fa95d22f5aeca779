#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

enum class FontWeight { Bold, Black };

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a rectangle that an alignment names, as fractions from the bottom left.
constexpr Vec2 AlignPoint(Align align) {
    const int index = static_cast<int>(align);
    const int row = index / 3;
    return {index % 3 * 0.5f, 1 - row * 0.5f};
}

struct TextStyle {
    float size = 40;  // of one em: units on a canvas, metres for world text
    Color color = Colors::White;
    Align align = Align::Center;
    FontWeight weight = FontWeight::Black;
    bool wrap = false;        // breaks lines at the rectangle's width
    bool shrinkToFit = true;  // gets smaller rather than leave its rectangle
    float outline = 0;        // in ems, at most 0.16; 0.09 is a bold one
    Color outlineColor = Colors::Black;
    Vec2 shadow{0};  // the drop shadow's offset in ems, such as {0, -0.07f}; none at zero
    Color shadowColor = Colors::Black.WithAlpha(0.5f);
    float lineSpacing = 1.2f;  // ems

    bool operator==(const TextStyle&) const = default;
};

/// The text as it reads, without its tags.
///
/// `<color=#f80>` or `<color=red>` colours up to `</color>`. Other tags, and stray closing ones, are dropped; a "<"
/// that opens no tag is an ordinary character.
std::string WithoutMarkup(std::string_view markup);

}  // namespace Engine
