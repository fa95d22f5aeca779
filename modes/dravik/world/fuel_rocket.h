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

/// A pad whose ring fills while the player stands on it; a full ring calls `Action`.
class FuelPad : public Component {
public:
    Ref<ProgressReward> progressReward;
    Ref<Object> effZone;  // the glow that shows the pad is where the player is wanted next

    virtual void Action() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Whether the ring may start filling for a player who steps on.
    virtual bool CanFill() const { return true; }
};

/// Gives a can to the player who stands at it, then counts down before it serves again.
class FuelStation : public FuelPad {
public:
    Ref<WorldText> txtCoolDown;
    bool canTrigger = true;

    void StartCooldown();
    void Action() override;

private:
    void OnDisable() override;
    void OnStart() override;
    bool CanFill() const override { return canTrigger; }
    Task Countdown();

    CancelToken countdown;
};

/// Takes the cans; full, it flies and drops a VIP zibbit on the map, and lands again empty.
class FuelTankRocket : public FuelPad {
public:
    int maxFuel = 0;
    Ref<WorldText> txtFuel;
    Ref<Transform> rocket;       // the body that flies
    float rocketSpeed = 10;      // metres a second
    float flyDuration = 3;       // seconds
    float zibbitSpawnDelay = 2;  // seconds into the flight
    Ref<Object> effRocket;
    Vec3 originalPosRocket{};

    void SetInfo();
    void Action() override;
    void Rocket();

private:
    void OnStart() override;
    Task LaunchRocket();
    void WriteFuel();

    TaskHandle launch;
};

}  // namespace Dravik
