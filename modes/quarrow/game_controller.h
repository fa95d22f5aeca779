#pragma once

#include "modes/quarrow/quarrow.h"

namespace Quarrow {

class AgentsManager;
class CameraController;
class MapController;
class SkinManager;
class PlayerController;
class qw_LevelSceneManager;
class ZibbitCollectionManager;

/// Runs the chain of courses: starts the saved one, puts the player at its start, and moves on, back or round again.
class GameController : public Singleton<GameController> {
public:
    Signal<> WinGame;                             // the current course was won
    Signal<> MapChanged;                          // a change of course begins
    Signal<Ref<PlayerController>> PlayerChanged;  // a new player was spawned and set up

    Ref<CameraController> cameraController;
    Ref<qw_LevelSceneManager> levelSceneManager;
    Ref<AgentsManager> agentsManager;
    Ref<ZibbitCollectionManager> collectionManager;
    Ref<ParticleImageController> particleImageController;
    Ref<SkinManager> skinManager;

    Ref<PlayerController> Player;
    Ref<MapController> currentMap;
    int currentLevel = 1;
    int completedLevel = 1;  // what a retry plays: the course just won, until the next one starts
    int nextLevel = 2;

    int GetInitialLevel() const;
    int GetNextLevelIndex(int level) const;

    void SetupMap();
    void RetryCurrentLevel();
    void SetLevel(int level);
    void PlayNextLevel();
    void PlayPreviousLevel();
    /// A change asked for while another runs waits for it.
    bool IsChangingLevel() const { return changing; }

    void OnWinLevel();
    void TeleportPlayerToSpawn();
    void SyncEquippedSkinFromProfile();
    /// The player again in the worn skin: where it stands and as hurt as it was, or fresh at the start.
    void RespawnPlayer(bool resetPosition);

private:
    void OnStart() override;

    Task LevelRoutine(bool usePreloaded);
    void ApplyLoadedMap();
    void SetupPlayerSkin(CharacterType skin, bool readSucceeded);
    void SpawnPlayer(CharacterType skin, Vec3 position, Quat rotation, float health);
    void ChangeLevel(int level, bool usePreloaded);

    bool changing = false;
    std::optional<std::pair<int, bool>> queued;  // a change asked for meanwhile
};

inline GameController& Level() {
    return *GameController::Instance();
}

/// The player of the course, or an empty handle while there is none.
Ref<PlayerController> ThePlayer();

}  // namespace Quarrow
