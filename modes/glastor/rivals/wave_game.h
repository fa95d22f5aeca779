#pragma once

#include <vector>

#include "modes/glastor/rivals/boss.h"

namespace Glastor {

class MiniGameGrummy;
class cam_lose;

/// One enemy of the wave game: it drifts at the player and kills on touch, and goes down to the player's shots.
class GrummyAI : public Component, public ITakeDamage {
public:
    float health = 2, healthCur = 2;
    Ref<MiniGameGrummy> grummy;
    bool isDie = false;

    void SetInfo(MiniGameGrummy& miniGame);
    void OnTakeDamage(float damage) override;

private:
    void OnEnable() override { healthCur = health; }
    void OnUpdate() override;
};

/// A shooting game: walking into its volume brings ten enemies one by one; when all are down, a ladder shows the
/// way up. A death during the waves clears them and arms the game again.
class MiniGameGrummy : public Component {
public:
    static constexpr int Waves = 10;

    std::vector<Ref<Transform>> pointSpawnEnemys;
    Template<GrummyAI> ai;
    float timeSpawn = 1.5f;  // seconds between enemies
    Ref<Object> ladder;
    Ref<Collider> boxCollider;
    float timer = 0;
    int countEnemys = 0;
    Ref<Glastor::Player> player;
    bool isSpawn = false;
    bool isCompleted = false;  // never set
    int countEnemyLive = 0;
    std::vector<Ref<GrummyAI>> lsAI;
    Ref<cam_lose> loseCamera;  // shakes when the waves win

    void StartSpawn();
    void SpawnEnemy();
    void CheckWin();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
    void StopWaves();
};

/// Shakes its camera for 3 s, then says so.
class cam_lose : public Component {
public:
    Signal<> oncompleted;

    void Run();
};

}  // namespace Glastor
