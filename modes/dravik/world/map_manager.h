#pragma once

#include <utility>

#include "engine/nav/nav_surface.h"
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
    Ref<NavSurface> navSurface;

    /// Something solid came or went: the bots' ground is baked again once the frame is over, once however many
    /// things changed.
    void MarkGroundChanged() { groundChanged = true; }

private:
    void OnLateUpdate() override {
        if (std::exchange(groundChanged, false) && navSurface) navSurface->Bake();
    }

    bool groundChanged = false;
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
