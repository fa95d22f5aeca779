#pragma once

#include "engine/render/texture.h"
#include "engine/ui/place.h"
#include "engine/ui/text_style.h"

namespace Engine {

/// One character's picture, a distance field. Lengths are ems.
struct Glyph {
    /// How far the field reaches beyond the outline.
    static constexpr float Spread = 10.0f / 48;

    float advance = 0;
    Area area;      // of the whole field, from the pen on the baseline
    Sprite sprite;  // empty for a blank
};

/// Made on first use and kept for the run. What the main font lacks comes from the Chinese one.
const Glyph& GlyphFor(char32_t character, FontWeight weight);

}  // namespace Engine
