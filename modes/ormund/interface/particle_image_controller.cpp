/*
 * Starts the flights of gold and cups across the HUD; a flight whose effect is not set is skipped,
 * and its onComplete is not run.
 */
#include "modes/ormund/interface/particle_image_controller.h"

void ParticleImageController::PlayCupAttaction(Engine::Callback<> onComplete) {
    if (cupEffect) cupEffect->PlayDollaAttraction(std::move(onComplete));
}

void ParticleImageController::PlayDollaAttaction(Engine::Callback<> onComplete) {
    if (goldEffect) goldEffect->PlayDollaAttraction(std::move(onComplete));
}

void ParticleImageController::PlayCup() {
    // Without a controller nothing flies.
    if (const auto controller = Instance()) controller->PlayCupAttaction();
}

void ParticleImageController::PlayGold() {
    if (const auto controller = Instance()) controller->PlayDollaAttaction();
}
