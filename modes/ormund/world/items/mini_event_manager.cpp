#include "modes/ormund/world/items/mini_event_manager.h"

#include "hub/analytics.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

// The road's chests.

std::span<const RawTreasure> MiniEventManager::Rows() const {
    return Manager().tables.rawTreasureData.rawTreasures;
}

float MiniEventManager::WaitSeconds() const {
    return Manager().gameConfig.timeActiveChest;
}

bool MiniEventManager::FirstCollected() const {
    return Profile().miniEventProfile.firstCollected != 0;
}

void MiniEventManager::SetFirstCollected() {
    Profile().miniEventProfile.firstCollected = 1;
}

void MiniEventManager::ChangeGold(int gold) {
    Profile().ChangeGold(gold);
}

void MiniEventManager::RewardGranted() {
    AdsBonusRewardPanel::ResetShowInter();
    TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode", Common::CurrentModeName());
}

// A row that opens neither at a touch nor by a video has no chest to show.
bool MiniEventManager::IsPlaceable(const RawTreasure& row) const {
    return ChestTimer::IsPlaceable(row) && (row.UnlockType == UnlockType::Free || row.UnlockType == UnlockType::Video);
}

// Made the first time that a chest is opened.
TreasureChestPanel* MiniEventManager::ChestPanel() {
    const auto ui = UIMainManager::Instance();
    return ui ? &ui->chestPanel.Get() : nullptr;
}

void MiniEventManager::OnPanelOpened() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystickMove) ui->joystickMove->Reset();
}

}  // namespace Ormund
