#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/dravik/data/enums.h"
#include "modes/dravik/world/map_manager.h"

namespace Engine {
class Collider;
class WorldText;
}  // namespace Engine

namespace Dravik {

class DkZibbit;
using Lunvik::ProgressReward;

/// A coin on the map, or one mounted on the machine.
class CoinOnMap : public Component {
public:
    CoinType type{};
    bool CanTween = true;  // spins and bobs while it is out
    Vec3 startPos{};

    void PlayIdleTween();
    void StopIdleTween();

private:
    void OnEnable() override;
    void OnDisable() override { StopIdleTween(); }
    void OnTriggerEnter(Collider& other) override;

    Tween rotateTween, moveTween;
};

/// Takes the three coins, and once they are in, gives a VIP zibbit to the player who stands at it.
class CoinMachine : public Component {
public:
    Ref<WorldText> txtMachine;
    int currentCoin = 0;
    std::vector<Ref<CoinOnMap>> machineCoins;  // one of each type, shown as it comes in
    Ref<Transform> pointSpawnZibbit;           // its right is the way the zibbit pops out
    Ref<DkZibbit> dkZibbit;
    Ref<Collider> Collider;  // the zone, open with three coins in
    Ref<ProgressReward> progressReward;
    Ref<Object> eff;
    Ref<Transform> machineVisual;  // what shakes
    float shakeAngle = 3;          // degrees
    float shakeStepDuration = 0.08f;
    int shakeCount = 2;
    float zibbitPopDistance = 2.5f;  // metres
    float zibbitPopDuration = 0.4f;  // seconds
    float startScale = 0.2f, endScale = 1;
    bool isSpawning = false;

    void SetCoin(CoinType type);
    void SetInfo();
    void HideAllMachineCoins();
    Ref<CoinOnMap> GetMachineCoinByType(CoinType type) const;
    void ShowEffectZone();
    void Action();
    void SpawnZibbit() { Action(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    Task SpawnZibbitAsync();
    Task PlayMachineShakeEffect();

    Vec3 originalLocalPos{};
    Quat originalLocalRot{};
};

/// The candidate points of the coins.
class ListPointCoin : public Component, public PointDraw {};

/// Puts the three coins on the map, and puts them out again after each VIP.
class SpawnCoinManager : public Component {
public:
    Ref<ListPointCoin> listPointCoin;
    std::vector<Ref<CoinOnMap>> spawnedCoins, allCoins;

    void SpawnCoinOnce();
    void ResetSpawnedCoins();

private:
    void OnStart() override { SpawnCoinOnce(); }
};

}  // namespace Dravik
