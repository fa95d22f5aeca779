#pragma once

#include "engine/math/bounds.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class HouseManager;
class MiniEventManager;
class SpawnBossManager;
class SpawnBotManager;
class SpawnZibbitManager;
class ZoneSteal;

/// Where the map's parts are, for the rules that need to find them.
class MapManager : public Component {
public:
    Ref<ZoneSteal> zoneSteal;
    Ref<SpawnZibbitManager> spawnZibbitManager;
    Ref<SpawnBossManager> spawnBossManager;
    Ref<SpawnBotManager> spawnBotManager;
    Ref<HouseManager> houseManager;
    Ref<MiniEventManager> miniEventManager;
    Ref<Transform> RedCarpet;
    Bounds bossZone;
    Bounds botArea;  // where rivals wander
};

}  // namespace Lunvik
