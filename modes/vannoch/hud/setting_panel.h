#pragma once

#include "engine/ui/button.h"
#include "modes/shared/hud/setting_switches.h"
#include "modes/vannoch/hud/toggle_button.h"

namespace Vannoch {

/// A settings panel for the mode's own switches. The HUD opens the hub's panel instead.
class Vh_SettingPanel : public Shared::SettingSwitchesPanel {
public:
    Ref<vh_ButtonSetting> btnSettingSound, btnSettingMusic, btnSettingVibrate;

    /// Pauses the game until `ClickButtonClose`.
    void Open();
    void Close() { Hide(); }

private:
    Common::SettingData& Settings() override;
    void ShowSwitch(Shared::SettingSwitch which, bool isOn, bool isInstant) override;
    void PlayClickSound() override;
    void AfterClose() override;
};

}  // namespace Vannoch
