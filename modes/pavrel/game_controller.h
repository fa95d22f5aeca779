#pragma once

#include "modes/pavrel/world/map_controller.h"
#include "modes/shared/camera/follow_player.h"

namespace Engine {
class Environment;
}

namespace Shared {
class FlyingCoins;
}

namespace Pavrel {

class Player;
class pz_AIPlayerController;
class pz_EnemyController;
class pz_SkinMapManager;

using pz_ParticleImageController = Shared::FlyingCoins;

/// The race: it prepares a world's course, replaces the player when its look or stats change, switches worlds and
/// takes the course down on the way home.
class Pz_GameController : public SerializedSingleton<Pz_GameController> {
public:
    Ref<Player> player;  // empty until a course is prepared
    Ref<pz_FollowPlayer> followPlayer;
    Ref<pz_AIPlayerController> aiPlayerController;
    Ref<pz_EnemyController> EnemyController;
    Ref<pz_MapController> MapController;  // empty between a clean-up and the next preparation
    Ref<pz_SkinMapManager> skinMapManager;
    Ref<pz_ParticleImageController> particleImageController;
    Ref<Object> mapWorld1Container;  // World1's course, hidden until the race starts
    Ref<Environment> sky;            // of the mode's scene, which the worlds' scenes leave in force

    // The parents of what is spawned.
    Ref<Object> BotHolder, EnemyHolder, SkinRewardHolder, PlayerHolder;

    /// Refuses an empty map.
    void SetCurrentMap(Ref<pz_MapController> map);

    void PrepareLevel();

    /// Replaces the player with one in the skin worn now: at the start with full health, or where the old one
    /// stood with the health that it had.
    void RespawnPlayerOnly(bool resetPosition);

    /// Before a switch of worlds: everything back to the pools, the player's health kept.
    void CleanupLevel();

    /// Before going home: everything destroyed, the player's health kept.
    void CleanupLevelSetting();

    /// Returns at once; a switch asked for while another runs is ignored.
    void SwitchToWorld(WordType target);
    bool IsSwitching() const { return switching; }

    std::string GetRandomBotName() const;

private:
    void Init() override;
    void OnStart() override;
    void OnDestroy() override;
    Task LoadFirstTime();
    Task SpawnEnemiesWithDelay();
    Task Switch(WordType target);
    Task UnloadAllAdditiveWorlds();
    Task WaitAndPrepareLevel();
    void UpdateSkybox(WordType world);
    void ShowWorld1(bool shown);
    void KeepPlayerHealth();

    CancelToken course;     // what was started for the course that is live now
    CancelToken switchRun;  // a switch of worlds under way, which going home calls off
    bool switching = false;
    bool leaving = false;  // for the hub: no course is prepared again
};

inline Pz_GameController& Level() {
    return *Pz_GameController::Instance();
}

/// The build index of a world's own scene.
constexpr int WorldSceneIndex(WordType world) {
    return static_cast<int>(world) + 5;
}

}  // namespace Pavrel
