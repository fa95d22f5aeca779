/*
 * Builds the road across the map as flat, non-solid slabs with arches, signs and two clock labels,
 * then wires up what runs on it. The slabs, the arches and the spawner's points are derived from
 * the layout's two road ends. The spawner handed in is filled in place, while the clocks, the
 * season's director and its event are made and linked here. The caller gets the clocks' component
 * back.
 */
#include "art/level/level.h"
#include "engine/ui/world_text.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/season/halloween_season.h"
#include "modes/ormund/world/season/seasonal_event_director.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"

namespace Ormund {

namespace {

using namespace Art::Level;
using namespace Layout;

constexpr Options Paving{.solid = false, .castsShadow = false};

}  // namespace

MapManager& AddRoad(Object& map, ZibbitSpawnManager& spawner) {
    Object& road = map.AddChild("Road");
    // The slabs take this length along x and are not turned, so both ends must lie on a line along
    // x, the start at the lower x for the arches to stand 4 units inside.
    const float length = Distance(RoadStart, RoadEnd);
    const Vec3 middle = (RoadStart + RoadEnd) / 2.0f;
    Block(road, "Asphalt", middle + Vec3{0, 0.04f, 0}, {length + 8, 0.08f, 2 * RoadHalfWidth},
          {.color = Color::Hex(0x8a8fa3), .pattern = Pattern::Speckle, .patternStrength = 0.1f}, Paving);
    // The heights stack: asphalt centred at 0.04 and 0.08 thick ends at 0.08, just where the
    // stripe, centred at 0.09 and 0.02 thick, begins.
    Block(road, "Stripe", middle + Vec3{0, 0.09f, 0}, {length, 0.02f, 0.35f},
          {.color = Color::Hex(0xfff27a), .pattern = Pattern::Stripes, .patternSize = 4, .patternStrength = 1}, Paving);
    for (const float side : {-1.0f, 1.0f})
        Block(road, "Kerb", middle + Vec3{0, 0.12f, side * (RoadHalfWidth + 0.3f)}, {length + 8, 0.24f, 0.6f},
              {.color = Color::Hex(0xf4f4f4), .pattern = Pattern::Checker, .patternSize = 2, .patternStrength = 0.4f},
              Paving);

    Arch(road, RoadStart + Vec3{4, 0, 0}, 90, 2 * RoadHalfWidth + 3, 7, "ZIBBITS COME FROM HERE", Color::Hex(0x4fc3f7),
         "ZIBBIT ROAD");
    Arch(road, RoadEnd - Vec3{4, 0, 0}, -90, 2 * RoadHalfWidth + 3, 7, "LAST CHANCE TO BUY!", Color::Hex(0xe2574c),
         "ZIBBIT ROAD");
    Sign(road, {-60, 0, -RoadHalfWidth - 3}, 0, "Walk up to a zibbit and tap BUY", Color::Hex(0xffd23f));
    Sign(road, {60, 0, RoadHalfWidth + 3}, 180, "Rivals' zibbits can be STOLEN!", Color::Hex(0xff6fb5));

    auto& clocks = road.AddChild("Clocks").Add<MapManager>();
    clocks.legendInfoTxt = &Label(road, "LegendClock", Layout::ClockSpot + Vec3{0, 1, 0}, "", 0.75f);
    clocks.mythicInfoTxt = &Label(road, "MythicClock", Layout::ClockSpot, "", 0.75f);
    for (const auto& label : {clocks.legendInfoTxt, clocks.mythicInfoTxt}) label->cullDistance = 120;

    // The season: its director counts down to it, and its event sleeps until it is on.
    Object& seasons = road.AddChild("Seasons");
    auto& director = seasons.Add<SeasonalEventDirector>();
    director.rotation = SeasonalRotationConfig::Load();
    Object& event = seasons.AddChild("WickedEvent");
    auto& season = event.Add<HalloweenSeason>();
    // Calling front() on an empty list is undefined, so without configured seasons the event keeps
    // its default definition.
    if (!director.rotation.seasons.empty()) season.seasonDefinition = director.rotation.seasons.front();
    event.SetActive(false);
    director.halloweenSeason = season;
    clocks.halloweenSeason = season;
    clocks.seasonalEventDirector = director;

    spawner.spawnPoint = road.AddChild("SpawnPoint", RoadStart);
    spawner.targetPoint = road.AddChild("EndPoint", RoadEnd);
    spawner.zibbitParent = road.AddChild("Zibbits");
    // Dividing by RoadMarkers + 1 leaves out both ends: 4 markers would lie at 0.2, 0.4, 0.6 and
    // 0.8 of the way, pushed in order from start to end.
    for (int i = 1; i <= RoadMarkers; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(RoadMarkers + 1);
        spawner.spawnedObjects.push_back(road.AddChild("RoadMarker", Lerp(RoadStart, RoadEnd, share)));
    }
    return clocks;
}

}  // namespace Ormund
