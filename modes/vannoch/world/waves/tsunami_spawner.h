#pragma once

#include "modes/vannoch/world/waves/tsunami_controller.h"

namespace Vannoch {

/// Sends a wave of a random kind down the lane every 10 to 15 seconds.
class Vh_TsunamSpawnController : public Component {
public:
    /// The first wave comes at once.
    void StartSpawning();
    void StopSpawning() { loop.Stop(); }

    void SpawnRandomEnemy(Vec3 start, Vec3 end);

    /// Both stop the loop. One returns the waves to their pools, the other destroys them.
    void ClearAllEnemies();
    void HardClearEnemies();

    /// Every wave spawned since the last clear, back in its pool or not.
    const std::vector<Ref<TsunamiController>>& ActiveEnemies() const { return activeEnemies; }

private:
    Task SpawnLoop();

    TaskHandle loop;
    std::vector<Ref<TsunamiController>> activeEnemies;
};

}  // namespace Vannoch
