#include "modes/vannoch/hud/toggle_button.h"

#include "engine/ui/button.h"
#include "modes/vannoch/events.h"

namespace Vannoch {

void Vh_ToggleButton::OnWake() {
    object().Get<Button>().onClick.Add(this, &Vh_ToggleButton::OnButtonClick);
}

void Vh_ToggleButton::Setup(bool isOn) {
    _isOn = isOn;
    look->ChangeButton(_isOn, true);
}

void Vh_ToggleButton::OnButtonClick() {
    _isOn = !_isOn;
    look->ChangeButton(_isOn, false);
    look->UpdateVisuals(_isOn);
    if (toggleKey != ButtonSettingType::None) Raise(EventHolder::ButtonToggleEvent{toggleKey, _isOn});
}

}  // namespace Vannoch
