#include "modes/ormund/world/items/mini_event_manager.h"

#include "hub/analytics.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

namespace {

void ReportReward() {
    AdsBonusRewardPanel::ResetShowInter();
    TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode", Common::CurrentModeName());
}

}  // namespace

void MiniEventManager::SetInfo() {
    for (const auto& chest : treasureChests)
        if (chest) {
            chest->object().SetActive(false);
            chest->onOpened = {this, &MiniEventManager::OnOpened};
            chest->onVideoWatched = {this, ReportReward};
        }
    if (panel) {
        panel->onClaim = {this, [](int gold) { Profile().ChangeGold(gold); }};
        panel->onClosed = {this, &MiniEventManager::SpawnChest};
        panel->onVideoWatched = {this, ReportReward};
    }
    SpawnChest();
}

void MiniEventManager::SpawnChest() {
    Run(ActiveChest());
}

Task MiniEventManager::ActiveChest() {
    co_await Seconds(Manager().gameConfig.timeActiveChest);
    GetChest();
}

int TreasureChestDraw::TotalDropRate(std::span<const RawTreasure> rows) {
    long long total = 0;
    for (const auto& row : rows) total += std::max(row.DropRate, 0);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

const RawTreasure* TreasureChestDraw::PickChest(std::span<const RawTreasure> rows, bool firstCollected,
                                                const std::function<int(int total)>& draw) {
    // The first chest of a save is a silver one.
    if (!firstCollected)
        for (const auto& row : rows)
            if (row.ChestType == ChestType::Silver) return &row;
    const int total = TotalDropRate(rows);
    if (total <= 0) return nullptr;
    int drawn = draw(total);
    for (const auto& row : rows) {
        drawn -= std::max(row.DropRate, 0);
        if (drawn < 0) return &row;
    }
    return nullptr;
}

int TreasureChestDraw::ChestIndex(ChestType type) {
    switch (type) {
        case ChestType::Golden: return 0;
        case ChestType::Silver: return 1;
        case ChestType::Wooden: return 2;
        default: return -1;
    }
}

void MiniEventManager::GetChest() {
    const auto& rows = Manager().tables.rawTreasureData.rawTreasures;
    if (rows.empty() || posTreasureChests.empty()) return;
    const auto& place = Random().Pick(posTreasureChests);
    const RawTreasure* row = PickChest(rows, Profile().miniEventProfile.firstCollected != 0,
                                       [](int total) { return Random().Range(0, total); });
    if (!row) return;
    // A row of no kind, or one that opens neither at a touch nor by a video, places nothing: a later one is drawn, so
    // that the chests do not stop for the rest of the visit.
    if (row->ChestType == ChestType::None ||
        (row->UnlockType != UnlockType::Free && row->UnlockType != UnlockType::Video))
        return SpawnChest();
    const int index = ChestIndex(row->ChestType);
    if (index < 0 || !treasureChests[index]) return;
    const auto& chest = treasureChests[index];
    chest->transform().SetPosition(place->position());
    chest->SetupChest(row->Gold, row->UnlockType == UnlockType::Video);
}

void MiniEventManager::OnOpened(TreasureChestReward& chest) {
    Profile().miniEventProfile.firstCollected = 1;
    if (!panel) return;
    panel->Open(chest.gold);
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystickMove) ui->joystickMove->Reset();
}

}  // namespace Ormund
