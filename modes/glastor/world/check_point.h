#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Engine {
class Drawable;
}

namespace Glastor {

/// A volume on the course that saves the chapter's progress the first time the player enters it. It faces the way
/// on, and its position is where the player's feet go.
class checkPoint : public Component {
public:
    int ID = 0;  // its place in the chapter: 0 for the first, and the saved index once reached
    ChappterType ChappterType{};
    Glastor::CheckPointType CheckPointType = CheckPointType::None;
    bool DestroyBotOrNot = false;
    bool WanderOnly = false;  // handed to the allies that it spawns
    bool shouldDestroyBotTween = false;
    bool shouldDestroyBotNavMesh = false;
    float spawnDelay = 0.3f;  // seconds between allies
    std::vector<Ref<Transform>> SpawnPoint;
    int numBotsToSpawn = 1;
    bool isComplete = false;
    std::vector<Ref<Drawable>> lights;  // green once reached

    Vec3 GetForward() const { return transform().forward(); }

    /// After the chapter has loaded: every checkpoint up to the saved one counts as reached.
    void SetInfo(Glastor::ChappterType chappterType, int IDCur);

    /// (Re)starts the allies of this checkpoint.
    void StartSpawning();

    void MarkComplete(bool complete);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPlayerReached();
    Task InitSpawnAfterDelay(int IDCur);
    Task SpawnBotsSequential();

    TaskHandle spawnRoutine;
};

/// The places of a map where allies may appear, in one list.
class SpawnPointManager : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;

    const std::vector<Ref<Transform>>& GetSpawnPoints() const { return spawnPoints; }
};

}  // namespace Glastor
