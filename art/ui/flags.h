#pragma once

#include <map>
#include <string>

#include "art/art.h"
#include "engine/render/texture.h"

namespace Art {

/// Small flags of countries, painted from data/art/flags.json, by the English name of each country.
const std::map<std::string, Sprite>& CountryFlags();

/// Paints the next of those flags that is not painted yet; false once all are. Painting them a few a frame ahead keeps
/// the frame that first asks for them short.
bool PaintNextFlag();

/// A plain white flag, for a country that has none.
Sprite WhiteFlag();

}  // namespace Art
