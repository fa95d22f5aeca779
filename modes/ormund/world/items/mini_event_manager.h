/*
 * Gives the shared chest timer what belongs to this mode: its table rows, waiting time, profile
 * flag, gold and panel.
 */
#pragma once

#include <functional>
#include <span>

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/chest/chest_timer.h"
#include "modes/shared/houses/tables.h"

namespace Ormund {

/// The road's treasure chests.
class MiniEventManager : public ChestTimer {
private:
    std::span<const RawTreasure> Rows() const override;
    float WaitSeconds() const override;
    bool FirstCollected() const override;
    void SetFirstCollected() override;
    void ChangeGold(int gold) override;
    void RewardGranted() override;
    bool IsPlaceable(const RawTreasure& row) const override;
    void OnPanelOpened() override;
    // Null while the mode's main UI does not exist, so the result has to be checked.
    TreasureChestPanel* ChestPanel() override;
};

}  // namespace Ormund
