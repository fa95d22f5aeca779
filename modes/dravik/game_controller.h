#pragma once

#include "hub/enums.h"
#include "modes/dravik/dravik.h"

namespace Dravik {

class CoinMachine;
class Dk_CameraController;
class Dk_MapManager;
class dkAdminCommand;
class dkPlayerController;
class Gas;
class Jetpack;

/// Runs the hunt: puts the player on the map, holds what coils and the admin pack grant, shows what the player
/// carries, and clears the map on the way home.
class Dk_GameController : public Singleton<Dk_GameController> {
public:
    Ref<dkPlayerController> _pThirdPersonController;
    Ref<Dk_CameraController> _CameraController;
    Ref<Dk_MapManager> mapManager;
    Ref<Dravik::dkAdminCommand> dkAdminCommand;
    Ref<Transform> pointSpawn;   // where the player starts and comes back to life
    Ref<Transform> pointRocket;  // for `TelePort`
    Ref<Dravik::CoinMachine> coinMachine;

    int maxJumpCount = 0;  // jumps allowed in the air
    int _jumpCount = 0;    // jumps since the player last stood
    float speedMultiplier = 1.5f;
    int adminJumpBonus = 0;      // 0 or 1
    int coilJumpBonus = 0;       // 0 to 2
    bool canMoveFaster = false;  // the speed coil
    bool canDoubleJump = false;  // the gravity coil
    bool isFusionCoil = false;
    Ref<Dravik::Jetpack> currentJetpack;
    Ref<Gas> curGas;

    /// Takes the player of the worn outfit from the pool, at the spawn point.
    void SpawnPlayer();
    /// Activates the player and points the camera at it.
    void SetInfo();

    /// Puts the equipped slap or the hook into the new player's hand, and its button on the HUD, a moment later.
    void SyncEquipAfterSpawn();

    /// Dresses the player in the worn outfit where it stands. What it carries, the counter over its head and whether
    /// it flies go with it.
    void RebuildPlayer();

    /// A bot's weapon has touched the player.
    void TakeDamageFromEnemy(Vec3 attackerPosition);

    void SetAdminDoubleJump(bool isOn);
    void ApplyCoilJump(bool isGravityOn, bool isFusionOn);
    void RecalculateJumpCount() { maxJumpCount = std::max(0, adminJumpBonus + coilJumpBonus); }

    /// The can that the player carries to the rocket.
    void InsGas();
    void HideGas();
    void Jetpack();
    void HideJetpack();

    std::string GetRandomBotName() const;

    /// From the hub's settings panel. Saves the hunt, and clears the map.
    void OnHome();
    void TelePort();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void SyncEquip();
    Task Rebuild();

    TaskHandle rebuild;
};

inline Dk_GameController& Controller() {
    return *Dk_GameController::Instance();
}

}  // namespace Dravik
