#pragma once

#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Engine {

NAMED_ENUM(Blend, std::uint8_t, Opaque, Alpha, Additive);

/// Light and dark laid over a surface in world space, so it needs no uv and lines up from piece to piece.
NAMED_ENUM(Pattern, std::uint8_t, None, Checker, Studs, Stripes, Planks, Bricks, Tiles, Dots, Grass, Waves, Speckle);

/// Recolours a model and keeps its lights and darks. Vertices that keep their colour are spared.
NAMED_ENUM(Finish, std::uint8_t, None, Golden, Diamond, Rainbow, Cursed);

/// How a surface looks. A plain value: every renderer has its own.
struct Material {
    // These may differ between renderers that are drawn in one call.
    Color color;                     // multiplies the vertex colours; alpha below 1 makes an opaque one blend
    Color emission = Colors::Black;  // added after lighting
    Finish finish = Finish::None;
    float gloss = 0.25f;  // 0..1: strength of the sun's highlight and of the rim light; scenery is matt
    bool unlit = false;
    Pattern pattern = Pattern::None;
    float patternSize = 4;          // metres after which the pattern repeats: two checker squares
    float patternStrength = 0.12f;  // how much darker and lighter it makes the surface
    Vec2 textureOffset{0};          // also moves a pattern, in repeats
    Vec2 textureScale{1};
    Vec2 scroll{0};  // added to the offset each second: water, lava, belts

    /// Degrees cut away: 360 shows nothing, 0 everything. What is left grows clockwise from the top of a sprite,
    /// or from a mesh's +Z about its Y axis.
    float arc = 0;

    // These split the call.
    SharedTexture texture;  // multiplies the colour, in place of a pattern
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool fogged = true;

    /// The texture offset with the scrolling so far.
    Vec2 CurrentOffset() const;

    /// Sets a value by its name. "_Arc2" is `arc`; any other name is a fault.
    void SetFloat(std::string_view name, float value);
};

}  // namespace Engine
