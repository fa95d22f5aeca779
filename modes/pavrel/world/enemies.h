#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/sweeper/sweeper.h"

namespace Engine {
class AudioSource;
}

namespace Pavrel {

/// A sweeping enemy. It runs in a straight line at its own height, through walls, and vanishes at its end point.
/// It hurts the player at most once in two seconds; a rival's own trigger takes the hit, once for each run.
class Enemy67Controller : public Shared::Sweeper {
public:
    Pavrel::EnemyType EnemyType{};

private:
    void OnArrived() override;
    void OnTriggerEnter(Collider& other) override;
};

/// An enemy's growl, louder as it nears the player: it is heard coming well before it is seen.
class EnemyGrowl : public Component {
public:
    static constexpr float HearingDistance = 120;  // metres

    Ref<AudioSource> growl;

private:
    void OnUpdate() override;
};

/// Sends an enemy of the current world down the course every 10 to 20 seconds.
class pz_EnemyController : public Component {
public:
    /// The first comes at once.
    void StartSpawning();
    void StopSpawning() { loop.Stop(); }

    void SpawnRandomEnemy(WordType world, Vec3 start, Vec3 end);

    /// Both stop the loop. One returns the enemies to their pools, the other destroys them.
    void ClearAllEnemies();
    void ClearAllEnemiesSetting();

    /// Every enemy spawned by the loop or a summon since the last clear, back in its pool or not.
    const std::vector<Ref<Enemy67Controller>>& ActiveEnemies() const { return activeEnemies; }

private:
    Task IEDoSpawn();

    TaskHandle loop;
    std::vector<Ref<Enemy67Controller>> activeEnemies;
};

}  // namespace Pavrel
