/*
 * Takes damage, shows it and starts healing after a quiet time. SetHeal clamps the points and
 * updates the bar, and each hit restarts the wait.
 */
#include "modes/kelvora/player/player_heal.h"

#include "hub/kit/warning_panel.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_action.h"

namespace Kelvora {

void kvPlayerHeal::SetInfor() {
    maxHeal = FullHealth;
    SetHeal(FullHealth);
}

Task kvPlayerHeal::Hurt(int damage) {
    PlaySound(kv_Soutype::getHit);
    // Subtracted before the wait for the next frame, so hits in the same frame add up. The value
    // may be negative until SetHeal clamps it: 20 - 30 gives -10, then 0.
    heal -= damage;
    Ui().WarningPanel.Get();
    co_await NextFrame();

    Ui().WarningPanel->ShowWarning("");
    Hud().ShowDamageText(static_cast<float>(-damage));
    SetHeal(heal);
    autoHealCoroutine.Stop();
    autoHealCoroutine = RunRoutine(AutoHeal());
    if (heal == 0) object().Get<kvPlayerAction>().OnDie();
}

Task kvPlayerHeal::AutoHeal() {
    co_await Seconds(noDamageTimeToHeal);
    while (heal < maxHeal) {
        SetHeal(heal + healPerTick);
        co_await Seconds(healInterval);
    }
}

void kvPlayerHeal::SetHeal(int points) {
    heal = std::clamp(points, 0, maxHeal);
    Hud().UpdateFillHeal(heal, maxHeal);
}

}  // namespace Kelvora
