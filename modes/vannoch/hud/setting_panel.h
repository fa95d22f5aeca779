#pragma once

#include "engine/ui/button.h"
#include "modes/vannoch/hud/toggle_button.h"

namespace Vannoch {

/// A settings panel for the mode's own switches. The HUD opens the hub's panel instead.
class Vh_SettingPanel : public BaseUI {
public:
    Ref<Button> btnClose, btnSound, btnMusic, btnVibrate;
    Ref<vh_ButtonSetting> btnSettingSound, btnSettingMusic, btnSettingVibrate;

    /// Pauses the game until `ClickButtonClose`.
    void Open();
    void SetInfo() override;
    void Close() { Hide(); }
    void ClickButtonClose();

    void ChangeSound();
    void ChangeMusic();
    void ChangeVibrate();
    void SoundClick();

private:
    void Bind(Button& button, void (Vh_SettingPanel::*handler)());
};

}  // namespace Vannoch
