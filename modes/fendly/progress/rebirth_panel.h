#pragma once

#include "modes/fendly/fendly.h"

namespace Engine {
class Image;
class PanelParticles;
class Text;
}  // namespace Engine

namespace Fendly {

/// Raises the rebirth level: for cash and the speed level, or for nothing but a video.
class fyRebirthPanel : public BaseUI {
public:
    Ref<Image> imgFill;
    float fillDuration = 0.5f;  // seconds
    Ref<Text> txtCurrentRebirth, txtCurrentDescription;
    Ref<Text> txtNextRebirth, txtNextDescription;
    Ref<Text> cashNeeded;
    Ref<Object> btnUpgradeCash, btnUpgradeAds;
    std::vector<Ref<PanelParticles>> rebirthEffects;

    void SetInfo() override;
    void OnRebirthWithCash();
    void OnRebirthWithAds();

    /// False when it was refused.
    bool ExecuteRebirth(bool shouldResetStats);
    void Close();
};

}  // namespace Fendly
