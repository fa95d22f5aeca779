/*
 * Fits the shared chest timer to this mode: the rows, the waiting time, the first-chest flag and
 * the gold come from GameManager02, whose instance must exist before the timer asks.
 */
#include "modes/lunvik/world/chest/mini_event.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"

namespace Lunvik {

void TreasureChestReward::SetupChest(const RawTreasure& row) {
    chest = row;
    // The base takes just the gold and whether a video opens the chest; the full row stays in
    // `chest`.
    Ormund::TreasureChestReward::SetupChest(row.Gold, row.UnlockType == UnlockType::Video);
}

std::span<const RawTreasure> MiniEventManager::Rows() const {
    return GameManager02::Instance()->tables.rawTreasureData.rawTreasures;
}

float MiniEventManager::WaitSeconds() const {
    return GameManager02::Instance()->gameConfig.timeActiveChest;
}

bool MiniEventManager::FirstCollected() const {
    return GameManager02::Instance()->PlayerProfile().miniEventProfile.firstCollected != 0;
}

void MiniEventManager::SetFirstCollected() {
    GameManager02::Instance()->PlayerProfile().miniEventProfile.firstCollected = 1;
}

void MiniEventManager::ChangeGold(int gold) {
    GameManager02::Instance()->PlayerProfile().ChangeGold(gold);
}

void MiniEventManager::RewardGranted() {
    // The qualified name reaches the namespace's function; unqualified, this method would call
    // itself.
    Lunvik::RewardGranted();
}

void MiniEventManager::Place(Ormund::TreasureChestReward& chest, const RawTreasure& row) {
    // A chest of this mode's type also keeps its row; another kind is set up the shared way.
    if (auto* placed = dynamic_cast<TreasureChestReward*>(&chest))
        placed->SetupChest(row);
    else
        ChestTimer::Place(chest, row);
}

}  // namespace Lunvik
