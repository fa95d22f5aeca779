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

void MiniEventManager::GetChest() {
    const auto& rows = Manager().tables.rawTreasureData.rawTreasures;
    if (rows.empty() || posTreasureChests.empty()) return;
    const auto& place = Random().Pick(posTreasureChests);
    const RawTreasure* row = nullptr;
    // The first chest of a save is a silver one.
    if (Profile().miniEventProfile.firstCollected == 0)
        for (const auto& candidate : rows)
            if (candidate.ChestType == ChestType::Silver && !row) row = &candidate;
    if (!row) {
        int total = 0;
        for (const auto& candidate : rows) total += std::max(candidate.DropRate, 0);
        if (total <= 0) return;
        int drawn = Random().Range(0, total);
        for (const auto& candidate : rows) {
            drawn -= std::max(candidate.DropRate, 0);
            if (drawn < 0) {
                row = &candidate;
                break;
            }
        }
    }
    if (!row) return;
    // A row of no kind, or one that opens neither at a touch nor by a video, places nothing: a later one is drawn, so
    // that the chests do not stop for the rest of the visit.
    if (row->ChestType == ChestType::None ||
        (row->UnlockType != UnlockType::Free && row->UnlockType != UnlockType::Video))
        return SpawnChest();
    const int index = row->ChestType == ChestType::Golden ? 0 : row->ChestType == ChestType::Silver ? 1 : 2;
    const auto& chest = treasureChests[index];
    if (!chest) return;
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
