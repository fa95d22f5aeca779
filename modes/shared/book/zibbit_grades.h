/*
 * Declares two byte-sized named enums, eight rarities and five variants.
 */
#pragma once

#include "modes/shared/shared.h"

namespace Shared {

NAMED_ENUM(RarityType, std::uint8_t, Common, Rare, Epic, Legend, Mythic, Cosmic, Godly, Secret);
NAMED_ENUM(VariantType, std::uint8_t, Normal, Golden, Diamond, Rainbow, Cursed);

}  // namespace Shared
