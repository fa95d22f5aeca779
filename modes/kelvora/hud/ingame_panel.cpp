/*
 * Drives the HUD: it shows health and damage, and passes button presses on to the player, the hook
 * and the panels. Flight is held in two places, the player's isFlying and the two holding flags
 * here, and the fly methods keep them in step. Apart from OnStopFly, whatever goes through Climber
 * needs a spawned player.
 */
#include "modes/kelvora/hud/ingame_panel.h"

#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/offers/admin_panel.h"
#include "modes/kelvora/offers/cash_shop.h"
#include "modes/kelvora/offers/finish_obby.h"
#include "modes/kelvora/offers/outfit_shop.h"
#include "modes/kelvora/player/player_action.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/player/player_hook.h"

namespace Kelvora {

namespace {
kvPlayerController& Climber() {
    return *Level()._pThirdPersonController;
}
}  // namespace

void InGamePanel::OnWake() {
    // This runs through OnStopFly, which checks for the player because none may exist yet when the
    // HUD wakes.
    HideButtonFly();
    textDame->object().SetActive(false);
}

void InGamePanel::UpdateFillHeal(int currentHeal, int maxHeal) {
    // Guards the division below. With 30 of 120 the bar is filled to 0.25; the casts keep the
    // division from rounding down to 0.
    if (maxHeal <= 0) return;
    fillHeal->SetFill(static_cast<float>(currentHeal) / static_cast<float>(maxHeal));
    tHealth->SetText(fmt::format("{}/{}", currentHeal, maxHeal));
}

void InGamePanel::ShowDamageText(float value) {
    constexpr float Rise = 60, Duration = 0.8f;  // units, seconds
    // A second hit restarts the text. Were the old tween left running, its end would hide the new
    // number too early.
    damageRise.Kill();
    textDame->object().SetActive(true);
    textDame->SetText(fmt::format("{:.0f}", value));
    // The rise is the object's own offset, so the layout's resting place is never touched.
    damageRise = TweenValue(*this, 0.0f, 1.0f, Duration, [this](float progress) {
                     textDame->transform().SetLocalPosition(Axis::Up * (Rise * progress));
                     textDame->SetAlpha(1 - progress);
                 }).OnComplete(this, [this] { textDame->object().SetActive(false); });
}

void InGamePanel::ShowButtonFly() {
    flyUp->SetActive(true);
    flyDown->SetActive(true);
    Climber().isFlying = true;
}

void InGamePanel::HideButtonFly() {
    flyUp->SetActive(false);
    flyDown->SetActive(false);
    OnStopFly();
}

void InGamePanel::OnStopFly() {
    // The held directions are released as well, so a later flight does not begin with a button
    // still counted as pressed.
    PauseFly();
    if (Level()._pThirdPersonController) Climber().isFlying = false;
}

void InGamePanel::HoldFly(bool up, bool down) {
    isHoldingFlyUp = up;
    isHoldingFlyDown = down;
}

void InGamePanel::OnJump() {
    Climber().OnJump();
}

void InGamePanel::OnAttack() {
    Climber().pThirdPersonAction->SetAttack();
}

void InGamePanel::OnHook() {
    // Shoot is not tried during the cooldown, and a shot that fails does not start one.
    if (isHookOnCooldown || !Climber().playerHook->Shoot()) return;
    Run(HookCooldownRoutine());
}

Task InGamePanel::HookCooldownRoutine() {
    isHookOnCooldown = true;
    // With 5 seconds, the fill is 0.6 after 2 seconds. A cooldown of 0 skips the loop, and with it
    // the division.
    for (float left = hookCooldown; left > 0; left -= Time::Delta()) {
        coolDownHook->SetFill(left / hookCooldown);
        co_await NextFrame();
    }
    // The last fill set in the loop is still above 0, so the rest is cleared here.
    coolDownHook->SetFill(0);
    isHookOnCooldown = false;
}

void InGamePanel::OpenShopOutfit() {
    Ui().shopPanel->Open();
}

void InGamePanel::OpenShopCash() {
    Ui().cashShopPanel->Open();
}

void InGamePanel::OpenAdminPanel() {
    Ui().adminPanel->Open();
}

void InGamePanel::OpenFinishObby() {
    Ui().FinishObby->Open();
}

}  // namespace Kelvora
