#pragma once

#include <vector>

#include "engine/platform/data.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Cash, speed level and rebirth level are one for all the modes that have them, so they are priced in one place.
/// Each list has one entry for every level, from level 1, which is free: the price of reaching it from the one below.
struct PriceScale {
    std::vector<double> speedLevels;
    std::vector<double> rebirths;

    static PriceScale Load() {
        const Data file = Data::Load("shared/prices.json");
        return {file.Get<std::vector<double>>("speedLevels"), file.Get<std::vector<double>>("rebirths")};
    }

    /// The speed that the player reads at a level, and that the boards compare.
    static constexpr int SpeedPlus(int level) { return 9 + level; }
};

}  // namespace Shared
