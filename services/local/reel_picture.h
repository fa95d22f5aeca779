#pragma once

#include "core/namespaces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The reel comes from outside the game, as an advertisement would, so it is drawn from plain widgets alone.
namespace Core {

inline constexpr Color ReelInk = Color::Hex(0x23174f);

TextStyle ReelStyle(float size, Color color = Colors::White);

/// A rectangle whose short sides are half circles.
Image& AddPill(Object& parent, std::string name, const Place& place, Color color);

/// Fills the screen with a sunburst, the title and a row of hopping zibbits.
void AddReelPicture(Object& screen);

}  // namespace Core
