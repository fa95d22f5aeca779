/*
 * Runs the countdown after a death or a long fall. Open sets what its end means, OnUpdate counts,
 * and OnSpawnDefault sends only a dead player back to the start.
 */
#include "modes/kelvora/player/die_panel.h"

#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/player/player_controller.h"
#include "services/services.h"

namespace Kelvora {

void DiePanel::Open(bool isAlive) {
    canSpawn = isAlive;
    time = CountdownTime;
    outcome->SetText(isAlive ? "Go back to your checkpoint, or climb on" : "Revive, or start again from the bottom");
    // Opening again restarts the time and may change the text, but Show runs once until Close.
    if (!std::exchange(isCounting, true)) Show();
}

void DiePanel::Close() {
    if (std::exchange(isCounting, false)) Hide();
}

void DiePanel::OnUpdate() {
    if (AdManager::Instance()->IsShowingAds()) return;  // the countdown waits under the revive video
    if (CountDown()) OnSpawnDefault();
}

void DiePanel::OnSpawnDefault() {
    Close();
    // The respawn closes the panel again, which does nothing by then, as isCounting is already
    // false.
    if (!canSpawn) Level()._pThirdPersonController->TestSpawnId0();
}

void DiePanel::OnGoBack() {
    if (!isCounting) return;
    PlaySound(kv_Soutype::buttonClick);
    Level()._pThirdPersonController->OnRevive();
}

void KvPlaneDie::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) other.object().Get<kvPlayerAction>().OnDie();
}

}  // namespace Kelvora
