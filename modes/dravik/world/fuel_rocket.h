#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/dravik/dravik.h"

namespace Engine {
class WorldText;
}

namespace Dravik {

using Lunvik::ProgressReward;

/// Marks the can that the player carries from the station to the rocket.
class Gas : public Component {};
/// Marks the jetpack that the admin pack's flight shows.
class Jetpack : public Component {};

/// Gives a can to the player who stands at it, then counts down before it serves again.
class FuelStation : public Component {
public:
    Ref<ProgressReward> progressReward;
    Ref<WorldText> txtCoolDown;
    bool canTrigger = true;
    Ref<Object> effZone;

    void StartCooldown();
    void Action();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task Countdown();

    CancelToken countdown;
};

/// Takes the cans; full, it flies and drops a VIP zibbit on the map, and lands again empty.
class FuelTankRocket : public Component {
public:
    Ref<ProgressReward> progressReward;
    int maxFuel = 0;
    Ref<WorldText> txtFuel;
    Ref<Transform> rocket;       // the body that flies
    float rocketSpeed = 10;      // metres a second
    float flyDuration = 3;       // seconds
    float zibbitSpawnDelay = 2;  // seconds into the flight
    Ref<Object> effRocket;
    Ref<Object> effZone;  // shown while the player carries a can
    Vec3 originalPosRocket{};

    void SetInfo();
    void Action();
    void Rocket();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task LaunchRocket();
    void WriteFuel();

    TaskHandle launch;
};

}  // namespace Dravik
