/*
 * Shows what the next rebirth costs and brings, and carries it out. Both methods look up the row
 * after the profile's current count, and a missing row means that the top is reached. A paid
 * rebirth updates and saves the profile first, then respawns the player and tells the rest of the
 * game.
 */
#include "modes/pavrel/progress/rebirth_panel.h"

#include "art/effects/effects.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "modes/pavrel/events.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/shared/economy/price_text.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "services/services.h"

namespace Pavrel {

void RebirthPanel::SetInfo() {
    constexpr float FillTime = 0.5f;  // seconds
    auto& profile = Profile();
    const auto* current = Game().RawRebirthDataData.Find(profile.Rebirth);
    const auto* next = Game().RawRebirthDataData.Find(profile.Rebirth + 1);
    const auto cash = static_cast<double>(profile.Cash());
    txtRebirthLevel->SetText(Shared::RebirthTitle(profile.Rebirth));
    txtCurrentBonus->SetText(current ? fmt::format("$ Bonus: +{:g}", current->Monneybonus) : "$ Bonus: +0");
    txtNextBonus->SetText(next ? fmt::format("+{:g}", next->Monneybonus) : "MAX LEVEL");
    txtMoneyNeed->SetText(next ? Shared::SavingsText(next->MonneyCost, cash, Shared::Figures::Plain)
                               : Shared::MaxedText);
    // At the top there is no price, so the bar is given a goal of 0.
    Shared::ShowSavings(*savings, next ? next->MonneyCost : 0, cash, FillTime);
    Ui().OpenWindow(*this);
}

void RebirthPanel::OnRebirth() {
    auto& profile = Profile();
    const auto* next = Game().RawRebirthDataData.Find(profile.Rebirth + 1);
    // The payment stands last, so that cash is taken only when there is a next row and enough to
    // pay for it.
    if (next && profile.Cash() >= next->MonneyCost && profile.ChangeCash(-next->MonneyCost)) {
        profile.Rebirth += 1;
        profile.monneyBonus = next->Monneybonus;
        profile.Save();
        SetInfo();
        Level().RespawnPlayerOnly(true);
        // Played after the respawn, so that it appears where the player now stands.
        if (const auto player = Level().player) Art::PlayEffect("rebirth", player->transform().position());
        // Raised once the profile holds the new count, since listeners such as the leaderboard
        // take it as the score.
        Raise(RebirthEvent{profile.Rebirth});
        TrackingManager::TrackEvent(TrackingEvent::REBIRTH, TrackingParamater::MODE, EnumName(MiniGameID::Pavrel),
                                    TrackingParamater::LEVEL, std::to_string(profile.Rebirth));
        PlaySound(pz67_SoundType::Rebirth);
    }
    OnClose();
}

void RebirthPanel::OnClose() {
    Ui().CloseWindow(*this);
}

}  // namespace Pavrel
