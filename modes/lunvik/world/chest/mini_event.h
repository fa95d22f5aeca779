#pragma once

#include "modes/lunvik/interface/data/tables.h"
#include "modes/shared/chest/chest_timer.h"

namespace Lunvik {

using ::RawTreasure;
using TreasureChestPanel = Ormund::TreasureChestPanel;

/// A chest of the giants' map: the kit's chest, with the row it was placed with.
class TreasureChestReward : public Ormund::TreasureChestReward {
public:
    ChestType chestType = ChestType::None;
    RawTreasure chest;

    /// Shows it, shut, with that row's gold; a video chest shows its ring.
    void SetupChest(const RawTreasure& row);
};

/// One treasure chest at a time, near the homes, drawn as on the road mode's map.
class MiniEventManager : public Ormund::ChestTimer {
private:
    std::span<const RawTreasure> Rows() const override;
    float WaitSeconds() const override;
    bool FirstCollected() const override;
    void SetFirstCollected() override;
    void ChangeGold(int gold) override;
    void RewardGranted() override;
    void Place(Ormund::TreasureChestReward& chest, const RawTreasure& row) override;
};

}  // namespace Lunvik
