/*
 * Turns the HUD's buttons into calls on the player, the controller and the other panels. Flight
 * involves the two buttons, the player's isFlying and the controller's jetpack, which
 * ShowButtonFly and HideButtonFly change together. Panels are spawned on demand and opened a
 * moment later.
 */
#include "modes/dravik/hud/ingame_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"
#include "modes/dravik/offers/outfit_shop.h"
#include "modes/dravik/player/player_action.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/player/player_hook.h"
#include "modes/dravik/world/collection.h"

namespace Dravik {

namespace {
constexpr float OpenDelay = 0.1f;  // seconds, for the button to be seen going down first

// Needs a player, as it dereferences without a test. OnStopFly checks first, because OnStart
// reaches it through HideButtonFly, when there may be no player yet.
dkPlayerController& Hunter() {
    return *Controller()._pThirdPersonController;
}
}  // namespace

void DkIngamePanel::OnStart() {
    HideButtonFly();
    // The panel is passed as a parameter and not captured: captures end with the temporary lambda,
    // while parameters live in the coroutine's frame across the wait.
    Run([](DkIngamePanel& hud) -> Task {
        co_await NextFrame();
        hud.SetTextIndex();
    }(*this));
}

void DkIngamePanel::OnJump() {
    Hunter().OnJump();
}

void DkIngamePanel::OnAttack() {
    Hunter()._pThirdPersonAction->SetAttack();
}

void DkIngamePanel::OnHook() {
    if (isHookOnCooldown) return;
    Hunter().playerHook->Shoot();
    StartHookCooldown();
}

void DkIngamePanel::StartHookCooldown() {
    Run(HookCooldownRoutine());
}

Task DkIngamePanel::HookCooldownRoutine() {
    isHookOnCooldown = true;
    // The fill runs down from 1: with a cooldown of 4 seconds and 1 left it is 0.25. A cooldown of
    // 0 skips the loop, and with it the division.
    for (hookCooldownTimer = hookCooldown; hookCooldownTimer > 0; hookCooldownTimer -= Time::Delta()) {
        if (coolDownHook) coolDownHook->SetFill(hookCooldownTimer / hookCooldown);
        co_await NextFrame();
    }
    // The last step can take the timer below 0, so timer and fill are both set to exactly 0.
    hookCooldownTimer = 0;
    if (coolDownHook) coolDownHook->SetFill(0);
    isHookOnCooldown = false;
}

void DkIngamePanel::HoldFly(bool up, bool down) {
    isHoldingFlyUp = up;
    isHoldingFlyDown = down;
}

void DkIngamePanel::ShowButtonFly() {
    flyUp->SetActive(true);
    flyDown->SetActive(true);
    Hunter().isFlying = true;
    Controller().Jetpack();
}

void DkIngamePanel::HideButtonFly() {
    flyUp->SetActive(false);
    flyDown->SetActive(false);
    OnStopFly();
    if (Controller().currentJetpack) Controller().HideJetpack();
}

void DkIngamePanel::OnStopFly() {
    PauseFly();
    if (Controller()._pThirdPersonController) Hunter().isFlying = false;
}

void DkIngamePanel::SetTextIndex() {
    txtIndex->SetText(fmt::format("{}/{}", Profile().GetUnlockedZibbitCount(), BookSize()));
}

void DkIngamePanel::OpenShopOutfit() {
    // Must come before the delayed call, which uses the panel without a test. The other Open
    // methods keep the same order.
    Ui().CheckSpawnShopPanel();
    After(OpenDelay, [] { Ui().shopPanel->Open(); });
}

void DkIngamePanel::OpenCashShop() {
    Ui().CheckSpawnCashShopPanel();
    After(OpenDelay, [] { Ui().cashShopPanel->Open(); });
}

void DkIngamePanel::OpenAdmin() {
    Ui().CheckSpawnAdminPanel();
    After(OpenDelay, [] {
        Ui().adminPanel->Show();
        Ui().adminPanel->SetInfor();
    });
}

void DkIngamePanel::OpenCollection() {
    Ui().CheckSpawnCollecPanel();
    After(OpenDelay, [] {
        Ui().collecPanel->Show();
        Ui().collecPanel->SpawnIndexItems();
    });
}

void DkIngamePanel::SetCovered(bool covered) {
    canvasGroup->SetAlpha(covered ? 0 : 1);
    // An alpha of 0 leaves the HUD active, so touches are switched off separately.
    canvasGroup->takesTouches = !covered;
    Ui().JoyStick(!covered);
}

}  // namespace Dravik
