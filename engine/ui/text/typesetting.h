#pragma once

#include <optional>
#include <vector>

#include "engine/ui/text/font.h"

namespace Engine {

/// One character of a text and, once it is set, its place.
struct Letter {
    char32_t character;
    const Glyph* glyph;
    std::optional<Color> color;
    Vec2 pen{0};  // on the baseline, from the bottom left of the box
};

std::vector<Letter> ToLetters(std::string_view markup, FontWeight weight);

/// The room that they take at the style's size. Lines break at `width` if the style wraps.
Vec2 MeasureLetters(std::span<const Letter> letters, const TextStyle& style, float width);

/// Gives each letter its place in a box, and returns the size of an em at which they were set.
float SetLetters(std::span<Letter> letters, const TextStyle& style, Vec2 box);

}  // namespace Engine
