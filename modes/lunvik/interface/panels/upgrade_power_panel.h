#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

/// Sells the next strength level, for gold or for a video. Open while the player stands at the strength station.
class UpgradePowerPanel : public BaseUI {
public:
    static constexpr std::string_view Top = "最大";  // what the next level reads at the top
    static constexpr std::string_view VideoPlacement = "upgrade-strength";

    RawUpgradeStrength data;
    int times = 0;
    Ref<Text> oldLevel, newLevel, oldStrength, newStrength, price;
    Ref<Button> bGold, bVideo;

    void SetInfo() override;
    void Open();
    void Close() { Hide(); }
    void OnBuyGold();
    void OnVideo();
};

}  // namespace Lunvik
