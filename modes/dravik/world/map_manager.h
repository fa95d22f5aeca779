#pragma once

#include "modes/dravik/dravik.h"

namespace Dravik {

class FuelTankRocket;
class SpawnBotManager;
class SpawnCoinManager;
class SpawnManager;

/// What stands on the map that others reach through the game controller.
class Dk_MapManager : public Component {
public:
    Ref<Dravik::SpawnManager> spawnManager;
    Ref<Dravik::SpawnCoinManager> spawnCoinManager;
    Ref<Dravik::SpawnBotManager> spawnBotManager;
    Ref<FuelTankRocket> fuelTankRocket;
};

/// Hands out points of a list at random, none twice until each has had its turn.
class PointDraw {
public:
    std::vector<Ref<Transform>> _botPoints;
    std::vector<int> _usedIndices;

    Vec3 SetRandomStartPoint();
    void ResetUsedPoints() { _usedIndices.clear(); }
};

}  // namespace Dravik
