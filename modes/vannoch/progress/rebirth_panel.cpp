/*
 * Shows what the next rebirth costs and gives, and carries it out. Both buttons lead to
 * ExecuteRebirth, which looks up the row again and hands it to BeReborn. The cash is charged
 * either way; the flag decides whether the stats are reset. The profile is changed and saved
 * first, and then the player, the listeners and the house are brought into line with it.
 */
#include "modes/vannoch/progress/rebirth_panel.h"

#include "art/effects/effects.h"
#include "hub/analytics.h"
#include "hub/tracking_names.h"
#include "modes/shared/economy/price_text.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/world/house/player_house.h"
#include "services/services.h"

namespace Vannoch {
namespace {

// Null when the table has no row above the player's level, which is how the top level is
// recognised. At Rebirth 3, it looks for row 4.
const VhRawRebirthData* NextRow() {
    return Game().RawRebirthDataData.Find(Profile().Rebirth + 1);
}

bool CanAffordNext() {
    return NextRow() && Profile().purse.CanAfford(NextRow()->MonneyCost);
}

/// False when the cash does not cover it, and then nothing has changed.
bool BeReborn(const VhRawRebirthData& row, bool shouldResetStats) {
    auto& profile = Profile();
    // The charge is also the check, so nothing above this line may change the profile.
    if (!profile.ChangeCash(-row.MonneyCost)) return false;
    if (shouldResetStats) profile.ResetStatsForRebirth();
    profile.Rebirth = row.RebirthLevel;
    profile.monneyBonus = row.Monneybonus;
    profile.Save();

    Level().RespawnPlayerOnly(true);
    if (const auto player = Level().player) {
        // The reset may have changed the speed in the profile, so the player's own speed is read
        // from it again.
        player->playerMove->UpdateCurrentMoveSpeedFromProfile();
        player->coilController->ApplyCoilBuffs();
        Art::PlayEffect("rebirth", player->transform().position());
    }
    // Raised once the profile is final, because listeners read it: the speed board takes its score
    // from there.
    Raise(EventHolder::RebirthEvent{profile.Rebirth});
    Raise(EventHolder::SpeedEvent{profile.SpeedPlus});
    Level().houseController->RefreshLayerBonusDisplay();
    TrackingManager::TrackEvent(TrackingEvent::REBIRTH, TrackingParamater::LEVEL, std::to_string(profile.Rebirth),
                                TrackingParamater::TYPE, std::string(shouldResetStats ? "cash" : "ad"),
                                TrackingParamater::MODE, CurrentModeName());
    PlaySound(SoundType::ReBirth);
    return true;
}

}  // namespace

void Vh_RebirthPanel::SetInfo() {
    constexpr float FillTime = 0.5f;  // seconds
    const auto* current = Game().RawRebirthDataData.Find(Profile().Rebirth);
    txtRebirthLevel->SetText(Shared::RebirthTitle(Profile().Rebirth));
    // A level without a row, as the level before a first rebirth may be, shows a bonus of 0.
    txtCurrentBonus->SetText(fmt::format("$ Bonus: +{:g}", current ? current->Monneybonus : 0));

    const auto* next = NextRow();
    txtNextBonus->SetText(next ? fmt::format("+{:g}", next->Monneybonus) : "MAX LEVEL");
    txtMoneyNeed->SetText(next ? Shared::SavingsText(next->MonneyCost, Profile().purse.Cash()) : Shared::MaxedText);
    Shared::ShowSavings(*savings, next ? next->MonneyCost : 0, Profile().purse.Cash(), FillTime);
    Ui().OpenWindow(*this);
}

void Vh_RebirthPanel::OnRebirthWithAds() {
    // Checked before the video, so nobody watches one for a rebirth they can't pay for. BeReborn
    // checks again afterwards, since the cash may have changed meanwhile.
    if (CanAffordNext()) return ShowRewarded("", {this, [this] { ExecuteRebirth(false); }});
    Log::Info("Không đủ tiền để Rebirth bằng Ads");
    PlaySound(SoundType::buttonClick);
    Ui().ShowNotEnoughMoney();
}

void Vh_RebirthPanel::ExecuteRebirth(bool shouldResetStats) {
    if (const auto* next = NextRow(); next && BeReborn(*next, shouldResetStats)) {
        // Redraws the panel for the level just reached. It opens the window too, so OnClose has to
        // come after it.
        SetInfo();
    } else {
        Ui().ShowNotEnoughMoney();
    }
    OnClose();
    PlaySound(SoundType::buttonClick);
}

void Vh_RebirthPanel::OnClose() {
    Ui().CloseWindow(*this);
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
