#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/render/texture.h"

// Every sprite here is painted when it is first asked for, into one atlas.
namespace Art {

/// The outlined, full-colour icon of that name in data/art/icons.json. An unknown name is a fatal fault.
Sprite Icon(std::string_view name);
std::vector<std::string> IconNames();

/// White shapes that take their colour from the image's tint. The first four stretch in nine slices.
enum class Surface {
    Plate,    // raised, with a dark outline and a lip: buttons and cards
    Frame,    // outlined and flat: windows
    Rounded,  // no outline: wells, rows, shades
    Pill,     // round ends at any height up to 120 units
    Knob,     // a round `Plate`
    Disc,
    Ring,
    Glow,  // fades out from the middle
    Rays,  // a sunburst, for behind a prize
};

Sprite SurfaceSprite(Surface surface);

}  // namespace Art
