/*
 * Runs the countdown of the panel and its two ways back to life. Open starts the count with the
 * start-again button hidden, and OnUpdate shows the button when the count ends. Both ways do
 * nothing unless the player is dead.
 */
#include "modes/dravik/hud/die_panel.h"

#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {

void DiePanel::Open(bool spawn) {
    canSpawn = spawn;
    time = CountdownTime;
    isCounting = true;
    btnStartAgain->SetActive(false);
    Show();
}

void DiePanel::Close() {
    isCounting = false;
    Hide();
}

void DiePanel::OnUpdate() {
    if (!CountDown()) return;
    isCounting = false;
    btnStartAgain->SetActive(true);
}

void DiePanel::OnGoBack() {
    const auto player = Controller()._pThirdPersonController;
    if (!player || !player->_pThirdPersonAction->isDie) return;
    PlaySound(Dk_SoundType::buttonClick);
    isCounting = false;
    Hide();
    player->OnRevive();
}

void DiePanel::OnSpawnDefault() {
    const auto player = Controller()._pThirdPersonController;
    // The count is tested here as well, so this way back does not rely on the button being hidden.
    if (isCounting || !player || !player->_pThirdPersonAction->isDie) return;
    PlaySound(Dk_SoundType::buttonClick);
    player->DoRevive();
}

}  // namespace Dravik
