#pragma once

#include "engine/math/bounds.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class HouseManager;
class SpawnBossManager;
class SpawnZibbitManager;
class ZoneSteal;

/// Where the map's parts are, for the rules that need to find them.
class MapManager : public Component {
public:
    Ref<ZoneSteal> zoneSteal;
    Ref<SpawnZibbitManager> spawnZibbitManager;
    Ref<SpawnBossManager> spawnBossManager;
    Ref<HouseManager> houseManager;
    Ref<Transform> RedCarpet;
    Bounds bossZone;
};

}  // namespace Lunvik
