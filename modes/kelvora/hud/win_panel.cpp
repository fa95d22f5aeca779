/*
 * Shows the result of a climb with sound and particles, and starts the next climb on a click.
 */
#include "modes/kelvora/hud/win_panel.h"

#include "engine/async/tween.h"
#include "engine/ui/panel_particles.h"
#include "engine/ui/text.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {

void WinPanel::Open() {
    constexpr float PopDelay = 0.2f;  // seconds
    PlaySound(kv_Soutype::complete);
    After(PopDelay, [] { PlaySound(kv_Soutype::ConfettiPop); });
    winEffect->Play();
    SetInfo();
    Show();
}

void WinPanel::Close() {
    winEffect->Stop();
    Hide();
}

void WinPanel::SetInfo() {
    // The climb has already been counted when the panel opens: with Completed at 5 it shows 4 and
    // 5.
    tOld->SetText(std::to_string(Profile().Completed - 1));
    tNew->SetText(std::to_string(Profile().Completed));
}

void WinPanel::OnClick() {
    Level().RestartClimb();
    Close();
}

}  // namespace Kelvora
