/*
 * Each play method hands one of the flight references to a single helper, which starts the flight
 * if there is one. The static calls look up the singleton first and do nothing without it, so a
 * profile can report a gain whether or not the mode has a controller.
 */
#include "modes/shared/hud/particle_image_controller.h"

namespace Shared {

namespace {

// Without a flight `onComplete` is dropped, not called, so a caller must not hang work on it that
// has to happen anyway.
void PlayFlight(const Ref<FlyingCoins>& flight, Callback<> onComplete) {
    if (flight) flight->PlayDollaAttraction(std::move(onComplete));
}

}  // namespace

void ParticleImageController::PlayCupAttaction(Callback<> onComplete) {
    PlayFlight(cupEffect, std::move(onComplete));
}

void ParticleImageController::PlayDollaAttaction(Callback<> onComplete) {
    PlayFlight(goldEffect, std::move(onComplete));
}

void ParticleImageController::PlaySnowAttaction(Callback<> onComplete) {
    PlayFlight(snowEffect, std::move(onComplete));
}

void ParticleImageController::PlayCashAttaction(Callback<> onComplete) {
    PlayFlight(cashEffect, std::move(onComplete));
}

void ParticleImageController::PlayCup() {
    if (const auto controller = Instance()) controller->PlayCupAttaction();
}

void ParticleImageController::PlayGold() {
    if (const auto controller = Instance()) controller->PlayDollaAttaction();
}

void ParticleImageController::PlaySnow() {
    if (const auto controller = Instance()) controller->PlaySnowAttaction();
}

}  // namespace Shared
