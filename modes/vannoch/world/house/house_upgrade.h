#pragma once

#include "modes/vannoch/data/tables.h"
#include "modes/vannoch/world/video_pad.h"

namespace Vannoch {

class PlayerHouseController;

/// The pad that opens the next holder of the player's house for videos, and the upper floors with them.
class HouseUpgradeController : public VideoPad {
public:
    Ref<PlayerHouseController> playerHouseController;

    /// Offers the next holder. The pad goes away when there is none left.
    void CheckCurrentStatus();
    void UnlockNextHolder();

private:
    void OnStart() override { CheckCurrentStatus(); }
    std::optional<std::string> Placement() const override;
    void OnVideoWatched() override;
    void UpdateUI();

    std::optional<RawZibBitHolder> _currentTargetHolder;
};

}  // namespace Vannoch
