#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Vh_ItemBar;

/// The boosters, coils and slaps, in a row at the foot of the HUD.
std::vector<Ref<Vh_ItemBar>> AddItemBars(Object& hud);

}  // namespace Vannoch
