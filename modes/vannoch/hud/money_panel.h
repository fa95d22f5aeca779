#pragma once

#include "engine/ui/text.h"
#include "modes/shared/hud/controls.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// The cash as the HUD writes it: "$1.5K".
std::string CashText(double cash);

/// The cash counter that stays on the screen while a shop hides the HUD.
class Vh_MonneyPanel : public Shared::CashPanel {
    void OnWake() override;
    std::string CashNow() const override;
};

}  // namespace Vannoch
