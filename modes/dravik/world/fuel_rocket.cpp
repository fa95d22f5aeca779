/*
 * Runs the fuel errand: the station hands the player a can, the rocket takes it, and enough cans
 * launch the rocket. Both pads use the base class's ring, which starts on entry, stops on exit and
 * calls `Action` when full. `IsHoldingFuelTank` on the player's action component links the two,
 * and the fuel itself is kept in the profile.
 */
#include "modes/dravik/world/fuel_rocket.h"

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/world/map_manager.h"
#include "modes/dravik/world/spawn_manager.h"

namespace Dravik {

namespace {
// Null while there is no player controller; callers test for it.
dkPlayerAction* Carrier() {
    const auto player = Controller()._pThirdPersonController;
    return player ? &*player->_pThirdPersonAction : nullptr;
}
}  // namespace

void FuelPad::OnEnable() {
    // `Action` is virtual, so the call through this member pointer reaches the station's or the
    // rocket's own version.
    progressReward->action.Add(this, &FuelPad::Action);
}

void FuelPad::OnDisable() {
    progressReward->action.Remove(this);
}

void FuelPad::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player) && CanFill()) progressReward->StartFillAsync();
}

void FuelPad::OnTriggerExit(Collider& other) {
    // Doesn't ask `CanFill`, so leaving stops the ring even if the station has closed meanwhile.
    if (other.HasTag(Tags::Player)) progressReward->StopFillAsync();
}

void FuelStation::OnDisable() {
    // The base must still run, or the pad would stay subscribed to its ring.
    FuelPad::OnDisable();
    countdown.Cancel();
}

void FuelStation::OnStart() {
    // The station opens closed: the first can comes only after a full countdown.
    canTrigger = false;
    StartCooldown();
    effZone->SetActive(false);
}

void FuelStation::StartCooldown() {
    // Ends a countdown still under way, so two never write the label or reopen the pad early.
    countdown.Cancel();
    countdown.Run(Countdown());
}

Task FuelStation::Countdown() {
    for (int left = Game().gameConfig.timeFuelStation; left > 0; --left) {
        // Seconds are padded to two digits: 125 left reads 2:05.
        txtCoolDown->SetText(fmt::format("{}:{:02}", left / 60, left % 60));
        co_await Seconds(1);
    }
    txtCoolDown->SetText("Fuel Station");
    canTrigger = true;
    effZone->SetActive(true);
}

void FuelStation::Action() {
    Log::Info("Action");
    canTrigger = false;
    StartCooldown();
    if (dkPlayerAction* carrier = Carrier()) carrier->IsHoldingFuelTank = true;
    Controller().InsGas();
    for (const auto& slap : Hud().allSlaps) slap->DisableCurrentSlap();
    effZone->SetActive(false);
}

void FuelTankRocket::OnStart() {
    Run([](FuelTankRocket& self) -> Task {
        co_await NextFrame();
        self.SetInfo();
        self.effRocket->SetActive(false);
        self.effZone->SetActive(false);
        self.originalPosRocket = self.rocket->position();
    }(*this));
}

void FuelTankRocket::SetInfo() {
    maxFuel = Game().gameConfig.rocketOil;
    WriteFuel();
}

void FuelTankRocket::WriteFuel() {
    txtFuel->SetText(fmt::format("{}/{}", Profile().currentFuel, maxFuel));
}

void FuelTankRocket::Action() {
    dkPlayerAction* carrier = Carrier();
    // A full ring without a can in hand changes nothing.
    if (!carrier || !carrier->IsHoldingFuelTank) return;
    carrier->IsHoldingFuelTank = false;
    if (Controller().curGas) Controller().HideGas();
    Profile().currentFuel += Game().gameConfig.oneRefuel;
    WriteFuel();
    // A refuel may overshoot: 90 plus 20 passes a maximum of 100. The surplus is lost, as the
    // launch sets the fuel to 0.
    if (Profile().currentFuel >= maxFuel) Rocket();
}

void FuelTankRocket::Rocket() {
    // A flight in progress is not started again.
    if (!launch.IsRunning()) launch = Run(LaunchRocket());
}

Task FuelTankRocket::LaunchRocket() {
    Profile().currentFuel = 0;
    progressReward->SetEnabled(false);
    WriteFuel();
    effRocket->SetActive(true);
    bool spawned = false;
    // Steps by frame time, so the climb is about 30 metres in 3 seconds at any frame rate.
    for (float clock = 0; clock < flyDuration; co_await NextFrame()) {
        const float dt = Time::Delta();
        rocket->SetPosition(rocket->position() + Axis::Up * rocketSpeed * dt);
        clock += dt;
        // The flag allows one drop a flight, in the first frame at or past 2 seconds, some 20
        // metres up.
        if (!spawned && clock >= zibbitSpawnDelay) {
            spawned = true;
            Controller().mapManager->spawnManager->SpawnFromRocket(rocket->position(), true);
        }
    }
    rocket->SetPosition(originalPosRocket);
    effRocket->SetActive(false);
}

}  // namespace Dravik
