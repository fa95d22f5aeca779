#pragma once

#include <string>
#include <vector>

#include "engine/platform/data.h"
#include "modes/ormund/interface/data/enums.h"

namespace Ormund {

/// One seasonal event: when it begins, how long it lasts, and when its secret zibbit comes. Seconds of game time.
struct SeasonDefinition {
    std::string seasonName = "Season 1";
    SeasonType type = SeasonType::None;
    float firstDelay = 0;
    int duration = 5;
    int zibbitSpawnSecond = 5;

    static SeasonDefinition Read(const Data& record);
};

/// The seasons, in the order in which they come.
struct SeasonalRotationConfig {
    std::vector<SeasonDefinition> seasons;
    bool loopAfterLast = true;
    float gapBetweenSeasonsMinutes = 1;

    static SeasonalRotationConfig Load();
};

}  // namespace Ormund
