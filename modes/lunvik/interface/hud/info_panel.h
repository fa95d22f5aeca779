#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"

namespace Lunvik {

/// The strip at the top left: the gold, the way to the hub's skins, and the settings, which hold the way home.
class InfoPanel : public BaseUI {
public:
    Ref<Button> btnOutFit, btnSetting;
    Ref<Text> txtGold;

    void SetInfo() override;
    void ChangeTextGold(const GoldEvent& event);
    void ClickButtonOutFit();

    /// The hub's settings, which hold the way home, a tenth of a second after the tap, even while play is paused.
    void ClickButtonSetting();
    void ActiveButtonOutfit(bool isActive) { btnOutFit->object().SetActive(isActive); }

    // The winter's snow has a counter of its own on the HUD.
    void ChangeTextSnow(const SnowEvent&) {}
    void ActiveSnowBar(bool) {}
    void SetAvatar() {}

private:
    void OnEnable() override;
    Task OpenOutfits();
};

}  // namespace Lunvik
