/*
 * Fills the strength panel from the table row at the player's level, and raises that level through
 * the profile. Open draws everything before showing it. Both ways of buying check the level first,
 * then go through UpgradeStrength and SetInfo, so texts and buttons follow the profile again.
 * SetInfo also caches the current row in data, and the gold path takes its cost from there.
 */
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"

#include <cmath>

#include "hub/analytics.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/number_text.h"
#include "services/services.h"

namespace Lunvik {
namespace {

const std::vector<RawUpgradeStrength>& Rows() {
    return GameManager02::Instance()->tables.rawUpgradeStrengthData.rawUpgradeStrengths;
}

void PlayUpgrade() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::upgrade);
}

}  // namespace

// Levels count from 0 but are shown from 1. With three rows, level 0 reads Level 1 and Level 2,
// level 2 reads Level 3 against the top text, and level 3 or more repeats the last row at $0.
void UpgradePowerPanel::SetInfo() {
    const auto& rows = Rows();
    const int count = static_cast<int>(rows.size());
    int level = Profile().strength;
    times = level;
    const auto top = [&] {
        newStrength->SetText(std::string(Top));
        newLevel->SetText(std::string(Top));
        bGold->SetInteractable(false);
        bVideo->SetInteractable(false);
    };
    if (rows.empty()) {
        oldStrength->SetText(std::string(Top));
        oldLevel->SetText(std::string(Top));
        price->SetText("$0");
        return top();
    }
    if (level < 0) times = level = 0;
    if (level < count) {
        data = rows[level];
        oldStrength->SetText(fmt::format("+{}", data.Strength));
        oldLevel->SetText(fmt::format("Level {}", level + 1));
        price->SetText("$" + FormatNumber::FormatNumberInt(data.Cost));
        bGold->SetInteractable(Profile().Gold >= static_cast<float>(data.Cost));
        if (level + 1 < count) {
            newStrength->SetText(fmt::format("+{}", rows[level + 1].Strength));
            newLevel->SetText(fmt::format("Level {}", level + 2));
            bVideo->SetInteractable(true);
            return;
        }
        // Has to come after the affordability test above, because it switches off the gold button
        // that the test may have switched on.
        return top();
    }
    oldStrength->SetText(fmt::format("+{}", rows.back().Strength));
    oldLevel->SetText(fmt::format("Level {}", count));
    price->SetText("$0");
    top();
}

void UpgradePowerPanel::Open() {
    SetInfo();
    Show();
}

// The top row can be reached, not bought past.
void UpgradePowerPanel::OnBuyGold() {
    const int level = Profile().strength;
    if (level < 0 || level + 1 >= std::ssize(Rows())) return;
    // Refreshes data, so that the cost tested and charged belongs to the present level.
    SetInfo();
    // Gold is kept up to 1e30, past any whole-number type: the whole part is compared as a double.
    if (std::trunc(static_cast<double>(Profile().Gold)) < data.Cost) return;
    Profile().ChangeGold(-data.Cost);
    Profile().UpgradeStrength();
    SetInfo();
    PlayUpgrade();
}

void UpgradePowerPanel::OnVideo() {
    const int level = Profile().strength;
    if (level < 0 || level + 1 >= std::ssize(Rows())) return;
    // UpgradeStrength tests for the top again when the reward runs, since the level may have moved
    // after the check above.
    ShowRewarded(std::string(VideoPlacement), {this, [this] {
                                                   Profile().UpgradeStrength();
                                                   SetInfo();
                                                   PlayUpgrade();
                                                   ReportShowReward();
                                               }});
}

}  // namespace Lunvik
