/*
 * Sends each kind of gain to its own flying effect. The static calls look up the running
 * controller, do nothing without one, and pass no callback.
 */
#include "modes/lunvik/interface/particle_image_controller.h"

namespace Lunvik {

namespace {

// An unset effect skips the flight and onComplete with it, so a caller can't count on being called
// back.
void Play(const Ref<Shared::FlyingCoins>& effect, Callback<> onComplete) {
    if (effect) effect->PlayDollaAttraction(std::move(onComplete));
}

}  // namespace

void ParticleImageController::PlayCupAttaction(Callback<> onComplete) {
    Play(cupEffect, std::move(onComplete));
}

void ParticleImageController::PlayDollaAttaction(Callback<> onComplete) {
    Play(goldEffect, std::move(onComplete));
}

void ParticleImageController::PlaySnowAttaction(Callback<> onComplete) {
    Play(snowEffect, std::move(onComplete));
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

}  // namespace Lunvik
