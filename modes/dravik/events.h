#pragma once

#include "hub/events.h"
#include "modes/dravik/data/enums.h"

namespace Dravik {

using Kelvora::OutfitSelect;

/// A new kind was found.
struct RebirthEvent {
    int NewRebirthLevel = 0;  // kinds found so far: the leaderboard's score
};

/// A rarity tab was chosen.
struct TabIndexEvent {
    TabIndex type{};
};

}  // namespace Dravik
