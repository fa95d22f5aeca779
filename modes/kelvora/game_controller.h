#pragma once

#include "hub/enums.h"
#include "modes/kelvora/kelvora.h"

namespace Engine {
class ParticleSystem;
}

namespace Shared {
class AgentNodeController;
}

namespace Kelvora {

class CheckPointController;
class IntroCameraController;
class kvAdminCommand;
class kvCameraController;
class kvPlayerController;
class MapManager;
class SpawnBotManager;

/// Runs the level: puts the player on the tower, ends and restarts a climb, and holds what coils and powers grant.
class kvGameController : public Singleton<kvGameController> {
public:
    Ref<kvCameraController> _CameraController;
    Ref<CheckPointController> checkPointController;
    Ref<kvAdminCommand> adminCommand;
    Ref<MapManager> mapManager;
    Ref<Shared::AgentNodeController> agentController;
    Ref<IntroCameraController> introCameraController;
    Ref<Kelvora::SpawnBotManager> SpawnBotManager;
    Ref<Transform> gatePlayer;  // what a knock-back without an attacker pushes towards
    Ref<ParticleSystem> WinEffect;
    float timeDelaySpawnBot = 6;  // seconds from the start of a climb to its rivals

    Ref<kvPlayerController> _pThirdPersonController;

    int maxJumpCount = 0;  // jumps allowed in the air
    int _jumpCount = 0;    // jumps since the player last stood
    float speedMultiplier = 1.5f;
    bool canMoveFaster = false;  // the speed coil
    bool canDoubleJump = false;  // the gravity coil
    bool isFusionCoil = false;
    SlapType slapType{};

    /// Takes the player of the worn outfit from the pool, at the current checkpoint.
    void SpawnPlayer();
    /// Activates the player and points the camera at it.
    void SetInfo();
    void MovePlayerToCheckPoint(int index);

    /// The player has reached the top. Nothing happens while the last climb is still being celebrated.
    void EndClimb();
    /// From the win panel: a new climb from the base.
    void RestartClimb();

    /// These two put the equipped slap into the player's hand and its button on the HUD.
    void SyncEquipAfterSpawn();
    void SyncEquipOnGameStart();

    void SetAdminDoubleJump(bool isOn);
    void ApplyCoilJump(bool isGravityOn, bool isFusionOn);
    void SetMaxJumpCount(int change) { maxJumpCount = std::max(0, maxJumpCount + change); }
    void RecalculateJumpCount() { maxJumpCount = adminJumpBonus + coilJumpBonus; }

    std::string GetRandomBotName() const;
    void TestChangeSkin(CharacterType type);

private:
    void Init() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void SyncEquip();
    Task Celebrate();

    int adminJumpBonus = 0;
    int coilJumpBonus = 0;
};

inline kvGameController& Level() {
    return *kvGameController::Instance();
}

}  // namespace Kelvora
