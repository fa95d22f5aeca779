#pragma once

#include "engine/ui/text.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// The cash as the HUD writes it: "$1.5K".
std::string CashText(double cash);

/// The cash counter that stays on the screen while a shop hides the HUD.
class Vh_MonneyPanel : public BaseUI {
public:
    Ref<Text> monneyText;

    void SetInfo() override;
    void Close() { Hide(); }

private:
    void OnWake() override;
};

}  // namespace Vannoch
