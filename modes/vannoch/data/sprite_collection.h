#pragma once

#include "art/zibbits/zibbit.h"
#include "engine/render/texture.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// The mode's own pictures; those of slaps, coils and outfits are the hub's. What has none gives an empty sprite.
namespace Vh_SpriteCollection {

Sprite ItemBar(ItemBarType type);
Sprite Zibbit(ZibbitType type);

}  // namespace Vh_SpriteCollection

/// The creature and variant of a type other than `None`.
Art::ZibbitLook LookOf(ZibbitType type);

}  // namespace Vannoch
