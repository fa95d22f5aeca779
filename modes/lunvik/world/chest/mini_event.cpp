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
