/*
 * Fills the race's HUD and passes its buttons on to the player and the mode's windows. `SetInfo`
 * reads the current state once; after that, cash and the equipped slap follow events, while health
 * is pushed in through `UpdateHealthUI`. The buttons look the player up at each press, because a
 * respawn replaces it.
 */
#include "modes/pavrel/hud/ingame_panel.h"

#include <cmath>

#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/item_bar.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/offers/skin_shop.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_move.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/progress/rebirth_panel.h"
#include "modes/shared/hud/controls.h"

namespace Pavrel {

std::string CashText(std::int64_t cash) {
    return "$" + FormatNumber::FormatNumberInt(cash);
}

void pz_IngamePanel::OnWake() {
    // Taken before any cash effect has run, so that `PlayTextEffect` is given the text's normal
    // colour.
    _defaultCashColor = monneyText->color();
    Listen(this, &pz_IngamePanel::OnCashChanged);
    Listen<EquipChangeWeaponEvent>(this, &pz_IngamePanel::ShowEquippedSlap);
}

void pz_IngamePanel::SetInfo() {
    Show();
    // Read straight from the profile, since `CashEvent` comes only with a change.
    monneyText->SetText(CashText(Profile().Cash()));
    ShowEquippedSlap();
    RefreshItemBar();
    // The exchange is reached only when the object exists and ads are removed, so the flag isn't
    // spent too early. A y of 40 becomes 140 once and stays there on later calls.
    if (objPushUp && SharedProfile().IsRemoveAds && !std::exchange(_hasAdjustedPushUpForNoAds, true)) {
        objPushUp->SetPosition(objPushUp->position() + Vec2{0, BannerRoom});
    }
}

void pz_IngamePanel::RefreshItemBar() {
    for (const auto& bar : itemBars) {
        if (bar) bar->SetInfo();
    }
}

void pz_IngamePanel::OnAttack() {
    const auto player = Level().player;
    if (player && !player->isDie && !player->isCannotMove) {
        if (auto& weapon = *player->playerWeapon; weapon.IsAttackReady()) {
            weapon.OnAttack();
            StartCooldown(weapon.GetCooldownDuration());
        }
    }
    PlaySound(pz67_SoundType::Attack);
}

void pz_IngamePanel::OnCashChanged(const CashEvent& event) {
    monneyText->SetText(CashText(event.Cash));
    PlayTextEffect(*monneyText, _defaultCashColor);
}

// Text is rounded up, so a health of 0.4 doesn't read as 0. At 35 of 140 the bar eases to 0.25; a
// maximum of 0 gives an empty bar instead of a division by zero.
void pz_IngamePanel::UpdateHealthUI(float currentHealth, float maxHealth) {
    if (!HealthFIll) return;
    if (healthText) {
        healthText->SetText(fmt::format("{}/{}", std::ceil(currentHealth), std::ceil(maxHealth)));
    }
    // A fill still under way would compete with the new one for the same bar.
    healthTween.Kill();
    const float share = maxHealth > 0 ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0;
    healthTween = FillTo(*HealthFIll, share, 0.25f).SetEase(Ease::OutQuad);
}

void pz_IngamePanel::ResetHealthUI() {
    // Otherwise a running fill would go on and overwrite the full bar.
    healthTween.Kill();
    if (HealthFIll) HealthFIll->SetFill(1);
}

void pz_IngamePanel::ShowSpawnAnnouncement(std::string_view enemyName) {
    if (TextAnnouncementSpawn) Shared::AnnounceSpawn(*TextAnnouncementSpawn, enemyName);
}

void pz_IngamePanel::OnJump() {
    if (const auto player = Level().player) player->playerMove->Jump();
}

void pz_IngamePanel::ShowSkinShop() {
    Ui().shopSkinPanel->SetInfo();
    PlaySound(pz67_SoundType::Button);
}

void pz_IngamePanel::RebirthClick() {
    Ui().rebirthPanel->SetInfo();
    PlaySound(pz67_SoundType::Button);
}

}  // namespace Pavrel
