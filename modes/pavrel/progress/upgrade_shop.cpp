#include "modes/pavrel/progress/upgrade_shop.h"

#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "services/services.h"

namespace Pavrel {
namespace {

/// One level of a stat, as the shop shows it.
struct StatLevel {
    std::string value;
    std::int64_t cost;  // `NoNextLevel` when the table has no such level
};

template <class Row>
StatLevel Describe(const Row* row, std::string value) {
    return {std::move(value), row ? row->MonneyCost : ItemUpgradeStat::NoNextLevel};
}

/// The profile's level of the stat; null for `None`.
int* LevelOf(UpgradeType type) {
    auto& profile = Profile();
    switch (type) {
        case UpgradeType::Speed: return &profile.speedLevel;
        case UpgradeType::Health: return &profile.healthLevel;
        case UpgradeType::MonneyBonus: return &profile.moneyBonusLevel;
        default: return nullptr;
    }
}

/// The level that lies `ahead` of the player's.
StatLevel StatAt(UpgradeType type, int ahead) {
    const int* current = LevelOf(type);
    if (!current) return {"", ItemUpgradeStat::NoNextLevel};
    const int level = *current + ahead;
    if (type == UpgradeType::Speed) {
        const auto* row = Game().rawSpeedData.Find(level);
        return Describe(row, row ? std::to_string(row->SpeedPlus) : "0");
    }
    if (type == UpgradeType::Health) {
        const auto* row = Game().rawHealthData.Find(level);
        return Describe(row, row ? std::to_string(row->healthPlus) : "0");
    }
    if (type == UpgradeType::MonneyBonus) {
        const auto* row = Game().rawMonneyBonusData.Find(level);
        return Describe(row, row ? fmt::format("{:g}", row->MonneyBonus) : "0");
    }
    return {"", ItemUpgradeStat::NoNextLevel};
}

}  // namespace

void ItemUpgradeStat::SetInfo() {
    currentValue->SetText(StatAt(upgradeType, 0).value);
    const StatLevel next = StatAt(upgradeType, 1);
    if (next.cost == NoNextLevel) return ShowMaxed();
    ShowOffer(next.value, static_cast<double>(next.cost), static_cast<double>(Profile().Cash()));
}

std::int64_t ItemUpgradeStat::GetNextLevelCost() const {
    return StatAt(upgradeType, 1).cost;
}

void ItemUpgradeStat::UpgradeWithCash() {
    const std::int64_t cost = GetNextLevelCost();
    if (cost == NoNextLevel || Profile().Cash() < cost || !Profile().ChangeCash(-cost)) {
        PlaySound(pz67_SoundType::Button);
        return Ui().ShowNotEnoughMoney();
    }
    PerformLevelUp();
}

void ItemUpgradeStat::UpgradeWithAd() {
    PlaySound(pz67_SoundType::Button);
    ShowRewarded("", {this, &ItemUpgradeStat::PerformLevelUp});
}

void ItemUpgradeStat::PerformLevelUp() {
    // The video button is hidden at the top level, but a level may have been bought while the video ran.
    if (GetNextLevelCost() == NoNextLevel) return;
    ++*LevelOf(upgradeType);  // a stat with a next level is no `None`
    if (const auto player = Level().player) player->SetInfo();
    Ui().shopUpgradePanel->SetInfo();  // shown again, for a level that a video brought after the player left
    PlaySound(pz67_SoundType::Button);
    Profile().Save();
    Celebrate();
}

void ShopUpgradePanel::SetInfo() {
    Ui().OpenWindow(*this);
    for (const auto& item : itemUpgradeStats) item->SetInfo();
}

void ShopUpgradePanel::Close() {
    Ui().CloseWindow(*this);
}

void ShowUpgradeStatePanel::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) Ui().shopUpgradePanel->SetInfo();
}

void ShowUpgradeStatePanel::OnTriggerExit(Collider& other) {
    const auto shop = Ui().shopUpgradePanel.IfMade();
    if (PlayerOf(other) && shop && shop->IsVisible()) shop->Close();
}

}  // namespace Pavrel
