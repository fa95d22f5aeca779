/*
 * Takes platforms through trembling, fading, absence and return, in plain tasks that go on while
 * the platform's object is off.
 */
#include "modes/kelvora/traps/trap_fade.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"

namespace Kelvora {

Task FadingPlatform::Cycle() {
    CompleteTweens(look->transform());
    // Covers the wait and the fade: 3 + 1 = 4 seconds for a `TrapFade`.
    Shake(look->transform(), delayBeforeFade + fadeTime);
    co_await Seconds(delayBeforeFade);

    // From here until the return, touching a `TrapFade` starts no further cycle.
    if (sensor) sensor->SetEnabled(false);
    co_await FadeTo(*look, 0, fadeTime);
    object().SetActive(false);
    co_await Seconds(reappearDelay);

    object().SetActive(true);
    look->SetAlpha(0);
    if (sensor) sensor->SetEnabled(true);
    FadeTo(*look, 1, fadeTime);
}

void TrapFade::OnWake() {
    sensor = object().Get<BoxCollider>().SetTrigger();
}

void TrapFadeController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) StartFade();
}

Task TrapFadeController::Ripple() {
    constexpr float Stagger = 0.5f;  // seconds
    for (const auto& trap : allTraps) {
        // Not awaited, so cycles overlap: the third platform starts one second after the first.
        trap->StartFadeCycle();
        co_await Seconds(Stagger);
    }
}

}  // namespace Kelvora
