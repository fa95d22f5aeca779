/*
 * Turns the season records of a JSON file into structs. Load takes the list and the two rotation
 * settings; Read fills one season, then checks its numbers before returning it.
 */
#include "modes/ormund/interface/data/season.h"

namespace Ormund {

SeasonDefinition SeasonDefinition::Read(const Data& record) {
    SeasonDefinition season{.seasonName = record.Get<std::string>("seasonName"),
                            .type = record.Get<SeasonType>("type"),
                            .firstDelay = record.Get<float>("firstDelay"),
                            .duration = record.Get<int>("duration"),
                            .zibbitSpawnSecond = record.Get<int>("zibbitSpawnSecond")};
    if (season.firstDelay < 0) record["firstDelay"].Fail("is below 0");
    if (season.duration < 1) record["duration"].Fail("is below 1");
    // Both ends count as inside: with a duration of 5, seconds 0 and 5 pass, while -1 and 6 fail.
    if (season.zibbitSpawnSecond < 0 || season.zibbitSpawnSecond > season.duration) {
        record["zibbitSpawnSecond"].Fail("is not within the season");
    }
    return season;
}

SeasonalRotationConfig SeasonalRotationConfig::Load() {
    const Data file = Data::Load("ormund/seasons.json");
    // Only the list of seasons has no fallback value here.
    return {file.Get<std::vector<SeasonDefinition>>("seasons"), file.Get("loopAfterLast", true),
            file.Get("gapBetweenSeasonsMinutes", 1.0f)};
}

}  // namespace Ormund
