#pragma once

#include "engine/physics/collider.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

class kvBotController;

/// Keeps a slowly changing crowd of rivals on the tower.
class SpawnBotManager : public Component {
public:
    Ref<BoxCollider> Collider;  // where they appear
    int minBots = 6;
    int maxBots = 15;
    int initialBots = 15;
    float changeInterval = 120;  // seconds between one coming or going and the next
    float spawnDelay = 0.5f;     // seconds between the first ones
    std::vector<Ref<kvBotController>> allBots;

    int currentBotCount() const { return static_cast<int>(allBots.size()); }

    /// Sends them all away, and starts again from the base.
    void RespawnAllBots();

    /// One more, whatever the limit.
    void SpawnTest() { SpawnBot(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    Task SpawnInitialBots();
    Task ChangeCrowd();
    void SpawnBot();
    void RemoveBot();

    CancelToken spawning;
};

}  // namespace Kelvora
