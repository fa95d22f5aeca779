#include "modes/lunvik/world/chest/mini_event.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"

namespace Lunvik {

void TreasureChestReward::SetupChest(const RawTreasure& row) {
    chest = row;
    Ormund::TreasureChestReward::SetupChest(row.Gold, row.UnlockType == UnlockType::Video);
}

void MiniEventManager::SetInfo() {
    for (const auto& chest : treasureChests)
        if (chest) {
            chest->object().SetActive(false);
            chest->onOpened = {this, &MiniEventManager::OnOpened};
            chest->onVideoWatched = {this, [] { RewardGranted(); }};
        }
    if (panel) {
        panel->onClaim = {this, [](int gold) { GameManager02::Instance()->PlayerProfile().ChangeGold(gold); }};
        panel->onClosed = {this, &MiniEventManager::SpawnChest};
        panel->onVideoWatched = {this, [] { RewardGranted(); }};
    }
    SpawnChest();
}

void MiniEventManager::SpawnChest() {
    Run(ActiveChest());
}

Task MiniEventManager::ActiveChest() {
    const float wait = GameManager02::Instance()->gameConfig.timeActiveChest;
    if (wait > 0)
        co_await Seconds(wait);
    else
        co_await NextFrame();
    GetChest();
}

int MiniEventManager::TotalDropRate(std::span<const RawTreasure> rows) {
    long long total = 0;
    for (const auto& row : rows) total += std::max(row.DropRate, 0);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

const RawTreasure* MiniEventManager::PickChest(std::span<const RawTreasure> rows, bool firstCollected, int drawn) {
    if (!firstCollected)
        for (const auto& row : rows)
            if (row.ChestType == ChestType::Silver) return &row;
    for (const auto& row : rows) {
        drawn -= std::max(row.DropRate, 0);
        if (drawn < 0) return &row;
    }
    return nullptr;
}

int MiniEventManager::ChestIndex(ChestType type) {
    switch (type) {
        case ChestType::Golden: return 0;
        case ChestType::Silver: return 1;
        case ChestType::Wooden: return 2;
        default: return -1;
    }
}

void MiniEventManager::GetChest() {
    const auto& rows = GameManager02::Instance()->tables.rawTreasureData.rawTreasures;
    if (posTreasureChests.empty()) return;
    const auto& place = Random().Pick(posTreasureChests);
    const bool collected = GameManager02::Instance()->PlayerProfile().miniEventProfile.firstCollected != 0;
    const int total = TotalDropRate(rows);
    const int drawn = total > 0 ? Random().Range(0, total) : 0;
    const RawTreasure* row = PickChest(rows, collected, drawn);
    if (!row) return;
    const int index = ChestIndex(row->ChestType);
    if (index < 0 || !treasureChests[index]) return;
    auto& chest = *treasureChests[index];
    chest.transform().SetPosition(place->position());
    chest.SetupChest(*row);
}

void MiniEventManager::OnOpened(Ormund::TreasureChestReward& chest) {
    auto& profile = GameManager02::Instance()->PlayerProfile().miniEventProfile;
    if (profile.firstCollected == 0) profile.firstCollected = 1;
    if (panel) panel->Open(chest.gold);
}

}  // namespace Lunvik
