#pragma once

#include "modes/kelvora/data/enums.h"

namespace Kelvora {

/// A climb was completed, or skipped.
struct RebirthEvent {
    int NewRebirthLevel = 0;  // completed climbs
};

struct WatchedAdsEvent {};

/// The cash shop has granted an item.
struct SLotHomeEquip {
    kvSLotHomeType type{};
};

struct SelectSkinEvent {};

}  // namespace Kelvora
