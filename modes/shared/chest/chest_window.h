#pragma once

#include "modes/shared/chest/treasure_chest.h"

namespace Ormund {

/// The window of an opened chest: its gold, taken once, or twice after a video. Closing it takes the gold once.
TreasureChestPanel& AddTreasureChestPanel(Object& parent, int order);

/// The same window on `root` itself, for a template.
TreasureChestPanel& MakeTreasureChestPanel(Object& root, int order);

}  // namespace Ormund
