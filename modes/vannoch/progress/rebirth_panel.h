#pragma once

#include "modes/vannoch/vannoch.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vannoch {

/// Trades cash for the next rebirth level. The speed level goes too, unless a video is watched.
class Vh_RebirthPanel : public BaseUI {
public:
    Ref<Text> txtCurrentBonus, txtNextBonus, txtMoneyNeed, txtRebirthLevel;
    Ref<Image> savings;

    void SetInfo() override;
    void OnRebirth() { ExecuteRebirth(true); }
    void OnRebirthWithAds();

    /// Ends with the panel closed, whether or not the cash was there.
    void ExecuteRebirth(bool shouldResetStats);
    void OnClose();
};

}  // namespace Vannoch
