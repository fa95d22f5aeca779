/*
 * Sells the next level of speed, carrying or money bonus. LevelOf brings the three tables into one
 * form, a text and a cost, so that a row can show and price any of them alike. Cash and video both
 * end in PerformLevelUp, which raises the level in the profile, applies it to the game, redraws
 * the shop if it is visible, and saves. The pad opens the shop when the player steps on it and
 * closes it when they leave.
 */
#include "modes/vannoch/progress/upgrade_shop.h"

#include "hub/kit/number_format.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/world/house/player_house.h"
#include "services/services.h"

namespace Vannoch {
namespace {

/// One level of a stat, as the shop shows it.
struct StatLevel {
    std::string value;
    double cost;  // `NoNextLevel` when the table has no such level
};

// A null row means that the table has no such level. The cost is then the NoNextLevel mark, which
// callers must test for before using it as a price.
template <class Row>
StatLevel Describe(const Row* row, std::string value) {
    return {std::move(value), row ? row->MonneyCost : Vh_ItemUpgradeStat::NoNextLevel};
}

/// The level that lies `ahead` of the player's.
StatLevel LevelOf(UpgradeType type, int ahead) {
    // With `ahead` at 0 this is the level the player has, and at 1 the one for sale: from speed
    // level 4 it looks up row 5.
    if (type == UpgradeType::Speed) {
        const auto* row = Game().rawSpeedData.Find(Profile().speedLevel + ahead);
        return Describe(row, ToReadableString(row ? row->SpeedPlus : 0));
    }
    if (type == UpgradeType::Carry) {
        const auto* row = Game().rawCarryData.Find(Profile().caryLevel + ahead);
        return Describe(row, ToReadableString(row ? row->CarryAmount : 0));
    }
    if (type == UpgradeType::MonneyBonus) {
        const auto* row = Game().rawMonneyBonusDataData.Find(Profile().moneyBonusLevel + ahead);
        // The table holds a multiplier and the shop shows the gain, so 1.25 becomes "25%".
        return Describe(row, fmt::format("{:.0f}%", row ? (row->MonneyBonus - 1) * 100 : 0));
    }
    // A type without a table, such as None, counts as having no next level and so is shown as
    // maxed.
    return {"", Vh_ItemUpgradeStat::NoNextLevel};
}

void RaiseSpeed() {
    auto& profile = Profile();
    ++profile.speedLevel;
    profile.UpdateSpeedValuesFromLevel();
    // Keeps the highest speed so far: a total of 40 stays 40 when the new value is 25.
    profile.TotalSpeedEarn = std::max(profile.TotalSpeedEarn, profile.SpeedPlus);
    Raise(EventHolder::SpeedEvent{profile.SpeedPlus});
    // Carries both totals, since the speed board and the money board each take their score from
    // this one event.
    Raise(EventHolder::UpdateProfileEvent{static_cast<float>(profile.TotalSpeedEarn), profile.purse.TotalEarned()});
    if (const auto player = Level().player) player->playerMove->UpdateCurrentMoveSpeedFromProfile();
}

void RaiseCarry() {
    const int level = ++Profile().caryLevel;
    if (const auto player = Level().player) player->carryController->UpdateCarryByLevel(level);
    // The row is read without a null test because PerformLevelUp has already found this level in
    // the table. Calling this from elsewhere would need the same check first.
    Raise(EventHolder::CarryAmountChangedEvent{Game().rawCarryData.Find(level)->CarryAmount});
}

void RaiseMoneyBonus() {
    ++Profile().moneyBonusLevel;
    Level().houseController->RefreshLayerBonusDisplay();
}

}  // namespace

void Vh_ItemUpgradeStat::SetInfo() {
    currentValue->SetText(LevelOf(upgradeType, 0).value);
    const StatLevel next = LevelOf(upgradeType, 1);
    if (next.cost == NoNextLevel) return ShowMaxed();
    ShowOffer(next.value, next.cost, Profile().purse.Cash());
}

double Vh_ItemUpgradeStat::GetNextLevelCost() const {
    return LevelOf(upgradeType, 1).cost;
}

void Vh_ItemUpgradeStat::UpgradeWithCash() {
    const double cost = GetNextLevelCost();
    // The mark has to be ruled out before the charge: a cost of -1 would be negated and add 1 to
    // the cash.
    if (cost == NoNextLevel || !Profile().ChangeCash(-cost)) {
        PlaySound(SoundType::buttonClick);  // a refused tap is heard, as a bought one is
        return Ui().ShowNotEnoughMoney();
    }
    PerformLevelUp();
}

void Vh_ItemUpgradeStat::UpgradeWithAd() {
    // No cash is touched on this path; PerformLevelUp checks for the top level itself when the
    // video is over.
    ShowRewarded("", {this, &Vh_ItemUpgradeStat::PerformLevelUp});
}

void Vh_ItemUpgradeStat::PerformLevelUp() {
    if (GetNextLevelCost() == NoNextLevel) return;
    if (upgradeType == UpgradeType::Speed) RaiseSpeed();
    if (upgradeType == UpgradeType::Carry) RaiseCarry();
    if (upgradeType == UpgradeType::MonneyBonus) RaiseMoneyBonus();
    TrackingManager::TrackEvent("upgrade_stat_ad", "result", "success_" + EnumName(upgradeType));

    // The player may have left the pad while a video loaded.
    if (const auto shop = Ui().shopUpgradePanel.IfMade(); shop && shop->IsVisible()) shop->SetInfo();
    // Comes after the raise, so that the new level is part of what is saved.
    Profile().Save();
    PlaySound(SoundType::buttonClick);
    PlaySound(SoundType::Upgrade);
    Celebrate();
}

void Vh_ShopUpgradePanel::SetInfo() {
    Ui().OpenWindow(*this);
    for (const auto& item : itemUpgradeStats) item->SetInfo();
}

void Vh_ShopUpgradePanel::Close() {
    CloseNoSound();
    PlaySound(SoundType::buttonClick);
}

void Vh_ShopUpgradePanel::CloseNoSound() {
    Ui().CloseWindow(*this);
}

void Vh_ShowUpgradeStatPanel::OnTriggerEnter(Collider& other) {
    if (!IsPlayerSteppingOn(other)) return;
    Ui().shopUpgradePanel->SetInfo();
}

void Vh_ShowUpgradeStatPanel::OnTriggerExit(Collider& other) {
    // The shop may not exist yet, or may have been closed by its button already, so both are
    // tested. It closes without the click, as no button was pressed.
    const auto shop = Ui().shopUpgradePanel.IfMade();
    if (PlayerOf(other) && shop && shop->IsVisible()) shop->CloseNoSound();
}

}  // namespace Vannoch
