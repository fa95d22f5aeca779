/*
 * Turns the player's step into a push of the listed behaviours, then ignores further steps, except
 * for raising `OnTrigger`, until a timer lets the cap up.
 */
#include "modes/kelvora/traps/pull_button.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {

void pullButton::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    OnTrigger();
    if (isPushed) return;

    SetPushed(true);
    PlaySound(kv_Soutype::buttonClick);
    OnPush();
    After(timeActivate, [this] { SetPushed(false); });
}

// Called directly, it sets the targets off without pressing the cap or starting the timer.
void pullButton::OnPush() {
    OnPushEvent();
    for (const auto& behaviour : _behaviours) {
        if (const auto target = behaviour.As<IPush>()) target->OnPush();
    }
}

void pullButton::SetPushed(bool pushed) {
    constexpr float PushedHeight = 0.3f, Travel = 0.12f;  // of the cap's height, seconds
    isPushed = pushed;
    ScaleTo(*cap, {1, pushed ? PushedHeight : 1, 1}, Travel);
}

}  // namespace Kelvora
