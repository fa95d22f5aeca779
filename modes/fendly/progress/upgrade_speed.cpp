/*
 * Sells speed levels in steps, for cash or a video, and opens the shop when the player walks up to
 * it. Each item offers its step cut down to the levels that remain. Both ways of paying meet in
 * PerformLevelUp, which updates and saves the profile and then raises the events that make the
 * panel refresh its items.
 */
#include "modes/fendly/progress/upgrade_speed.h"

#include "engine/physics/collider.h"
#include "hub/kit/number_format.h"
#include "modes/fendly/events.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/tracking_names.h"
#include "services/services.h"

namespace Fendly {
namespace {

int TopLevel() {
    const auto& rows = Tables().rawFySpeedPlayers;
    // Relies on the rows being sorted by level. With no rows the current level is the top, so
    // nothing is on offer.
    return rows.empty() ? Profile().speedLevel : rows.back().Level;
}

std::string SpeedText(int level) {
    const auto* row = Tables().SpeedRow(level);
    return std::to_string(row ? row->SpeedPlus : 0);
}

}  // namespace

void fyUpgradeSpeedItem::SetUpgradeStep(int step) {
    currentUpgradeStep = step;
    SetInfo();
}

int fyUpgradeSpeedItem::LevelsOnOffer() const {
    // With a step of 10 at level 45 of 50, 5 levels are offered. At the top it is 0, and the outer
    // max keeps a saved level beyond the table from giving a negative number.
    return std::max(std::min(currentUpgradeStep, TopLevel() - Profile().speedLevel), 0);
}

void fyUpgradeSpeedItem::SetInfo() {
    const int level = Profile().speedLevel, levels = LevelsOnOffer();
    levelPlus->SetText(fmt::format("+{} 速度", levels));
    currentValue->SetText(SpeedText(level));
    // Zero levels means the top is reached, so there is no price to show.
    if (levels == 0) return ShowMaxed();
    ShowOffer(SpeedText(level + levels), GetTotalCost(level, level + levels), Profile().purse.Cash());
}

// Adds the prices of the levels being gained, not of the one already held: from 3 to 5 it sums
// rows 4 and 5. A missing row adds nothing.
double fyUpgradeSpeedItem::GetTotalCost(int currentLevel, int targetLevel) {
    double cost = 0;
    for (int level = currentLevel + 1; level <= targetLevel; ++level) {
        if (const auto* row = Tables().SpeedRow(level)) cost += row->Price;
    }
    return cost;
}

void fyUpgradeSpeedItem::UpgradeWithCash() {
    const int levels = LevelsOnOffer();
    if (levels == 0) return;
    // Worked out again at the press rather than taken from the label, so the price fits the level
    // and cash of this moment.
    const double cost = GetTotalCost(Profile().speedLevel, Profile().speedLevel + levels);
    if (!Profile().ChangeCash(-cost)) {
        Log::Info("Không đủ tiền nâng cấp!");
        return Ui().ShowNotEnoughMoney();
    }
    PerformLevelUp(levels);
    TrackingManager::TrackEvent(TrackingEventLucky::SPEED_UPGRADE, TrackingParameterLucky::COUNT, "");
    PlaySound(FendlySoundType::SFX_Upgrade);
}

void fyUpgradeSpeedItem::UpgradeWithAd() {
    const int levels = LevelsOnOffer();
    if (levels == 0) return;
    // The number of levels is fixed when the button is pressed, so the player gets what was
    // offered even if the step is changed before the reward arrives.
    ShowRewarded("", {this, [this, levels] {
                          PerformLevelUp(levels);
                          PlaySound(FendlySoundType::SFX_Upgrade);
                          Ui().RestartAdBreak();
                      }});
}

void fyUpgradeSpeedItem::PerformLevelUp(int levelsToAdd) {
    auto& profile = Profile();
    // Capped again because the level may have risen between the offer and the end of a video.
    profile.speedLevel = std::min(profile.speedLevel + levelsToAdd, TopLevel());
    profile.UpdateSpeedValuesFromLevel();
    // After a rebirth the speed starts low again, so the record moves only once it is beaten.
    profile.TotalSpeedEarn = std::max(profile.TotalSpeedEarn, profile.SpeedPlus);
    profile.Save();

    // The save comes first, so listeners that read the profile find the new level and speed.
    Raise(SpeedEvent{profile.SpeedPlus});
    Raise(UpdateProfileEvent{static_cast<float>(profile.TotalSpeedEarn), profile.purse.TotalEarned()});
    Raise(SpeedLevelChangedEvent{});
    PlaySound(FendlySoundType::SFX_Button);
    Celebrate();
}

void fyUpgradeSpeedPanel::OnWake() {
    Listen<SpeedLevelChangedEvent>(this, &fyUpgradeSpeedPanel::UpdateAllItems);
    // A change of cash alters what is affordable, so the items are redrawn for that as well as for
    // a new level.
    Listen<CashEvent>(this, &fyUpgradeSpeedPanel::UpdateAllItems);
}

void fyUpgradeSpeedPanel::SetInfo() {
    UpdateAllItems();
    Show();
}

void fyUpgradeSpeedPanel::UpdateAllItems() {
    purse->SetText("$" + Pavrel::FormatNumber::FormatNumberIntToDouble(Profile().purse.Cash()));
    for (const auto& item : upgradeItems) item->SetInfo();
}

void fyUpgradeSpeedPanel::ChangeGlobalUpgradeStep(int newStep) {
    for (const auto& item : upgradeItems) item->SetUpgradeStep(newStep);
}

void fyUpgradeSpeedPanel::Close() {
    Hide();
    Hud().SetInfo();
    PlaySound(FendlySoundType::SFX_Button);
}

void fyShowUpgradePanel::OnTriggerEnter(Collider& other) {
    // Rivals and other colliders pass through without opening the shop.
    if (!other.HasTag(Tags::Player)) return;
    Ui().upgradeSpeedPanel->SetInfo();
    Hud().Hide();
    // The signs come back when the player steps out. Closing the panel by its button leaves them
    // hidden, and the panel does not reopen until the player enters again.
    signs->SetActive(false);
}

void fyShowUpgradePanel::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    Ui().upgradeSpeedPanel->Close();
    signs->SetActive(true);
}

}  // namespace Fendly
