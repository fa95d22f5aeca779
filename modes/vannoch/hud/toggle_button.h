#pragma once

#include "hub/panels/button_setting.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

using vh_ButtonSetting = CommonButtonSetting;

/// A switch of the HUD that announces each flip.
class Vh_ToggleButton : public Component {
public:
    ButtonSettingType toggleKey = ButtonSettingType::None;  // `None` announces nothing
    Ref<vh_ButtonSetting> look;

    void Setup(bool isOn);
    void OnButtonClick();

private:
    void OnWake() override;
    void OnStart() override { Setup(_isOn); }

    bool _isOn = false;
};

}  // namespace Vannoch
