/*
 * Shows the next rebirth and carries it out, paid for with cash or with a video. Both buttons end
 * in ExecuteRebirth, which looks up the next row again, changes the profile, saves, and then tells
 * the rest of the mode through events.
 */
#include "modes/fendly/progress/rebirth_panel.h"

#include "engine/ui/panel_particles.h"
#include "modes/fendly/events.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/tracking_names.h"
#include "modes/shared/economy/price_text.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "services/services.h"

namespace Fendly {
namespace {

const fyRawRebirthData* NextRow() {
    // Null at the last level; the callers take that to mean there is nothing left to buy.
    return Tables().RebirthRow(Profile().Rebirth + 1);
}

}  // namespace

void fyRebirthPanel::SetInfo() {
    const auto* current = Tables().RebirthRow(Profile().Rebirth);
    txtCurrentRebirth->SetText(Shared::RebirthTitle(Profile().Rebirth));
    txtCurrentDescription->SetText(current ? current->DescriptionLevel : "");

    const auto* next = NextRow();
    txtNextRebirth->SetText(next ? Shared::RebirthTitle(next->RebirthLevel) : "MAX LEVEL");
    txtNextDescription->SetText(next ? next->DescriptionLevel : "You reached the peak!");
    cashNeeded->SetText(next ? Shared::SavingsText(next->MonneyCost, Profile().purse.Cash()) : Shared::MaxedText);
    Shared::ShowSavings(*imgFill, next ? next->MonneyCost : 0, Profile().purse.Cash(), fillDuration);
    btnUpgradeCash->SetActive(next != nullptr);
    btnUpgradeAds->SetActive(next != nullptr);
    Show();
}

void fyRebirthPanel::OnRebirthWithCash() {
    if (!ExecuteRebirth(true)) return;
    TrackingManager::TrackEvent(TrackingEventLucky::REBIRTH_COUNT, TrackingParameterLucky::COUNT, "");
}

void fyRebirthPanel::OnRebirthWithAds() {
    // Checked before the video starts, so nobody watches one at the top level for no gain.
    if (NextRow()) ShowRewarded("", {this, [this] { ExecuteRebirth(false); }});
}

bool fyRebirthPanel::ExecuteRebirth(bool shouldResetStats) {
    auto& profile = Profile();
    const auto* next = NextRow();
    if (!next) return false;
    // The cash way pays and drops the speed level to 1; the video way keeps both cash and speed
    // level.
    if (shouldResetStats) {
        // The payment comes before any other change, so a refusal leaves the profile as it was.
        if (!profile.ChangeCash(-next->MonneyCost)) {
            Log::Info("Not enough money to rebirth!");
            Ui().ShowNotEnoughMoney();
            return false;
        }
        profile.ResetStatsForRebirth();
    }
    profile.Rebirth = next->RebirthLevel;
    profile.monneyBonus = next->Monneybonus;
    profile.Save();

    // Raised after the profile is complete, since listeners read from it: the speed board takes
    // its score there, and SpeedLevelChangedEvent makes the upgrade items show the level that is
    // now current.
    Raise(RebirthEvent{profile.Rebirth});
    Raise(SpeedEvent{profile.SpeedPlus});
    Raise(SpeedLevelChangedEvent{});
    Hud().RefreshProfileTexts();
    // Redraws the panel for the step after this one, or as maxed out.
    SetInfo();
    PlaySound(FendlySoundType::SFX_Rebirt);
    PlaySound(FendlySoundType::SFX_Button);
    for (const auto& effect : rebirthEffects) effect->Play();
    return true;
}

void fyRebirthPanel::Close() {
    Hide();
    PlaySound(FendlySoundType::SFX_Button);
}

}  // namespace Fendly
