#include "modes/ormund/world/items/mini_event_manager.h"

#include "modes/ormund/world/game_controller.h"

namespace Ormund {

void MiniEventManager::SetInfo() {
    for (const auto& chest : treasureChests)
        if (chest) {
            chest->object().SetActive(false);
            chest->onOpened = {this, &MiniEventManager::OnOpened};
        }
    if (panel) {
        panel->onClaim = {this, [](int gold) { Profile().ChangeGold(gold); }};
        panel->onClosed = {this, &MiniEventManager::SpawnChest};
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
    const int index = row->ChestType == ChestType::Golden ? 0 : row->ChestType == ChestType::Silver ? 1 : 2;
    const auto& chest = treasureChests[index];
    if (!chest) return;
    chest->transform().SetPosition(place->position());
    chest->SetupChest(row->Gold, row->UnlockType == UnlockType::Video);
}

void MiniEventManager::OnOpened(TreasureChestReward& chest) {
    Profile().miniEventProfile.firstCollected = 1;
    if (panel) panel->Open(chest.gold);
}

}  // namespace Ormund
