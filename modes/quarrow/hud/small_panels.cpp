/*
 * Times a notice that hides itself and slides a switch's handle between its two ends.
 */
#include "modes/quarrow/hud/small_panels.h"

#include "engine/async/task.h"
#include "engine/platform/store.h"
#include "engine/ui/rect.h"

namespace Quarrow {

void NotEnoughMoneyPanel::SetInfo() {
    // This comes before Show, because SetHide starts no timer once the panel is visible.
    SetHide();
    Show();
}

void NotEnoughMoneyPanel::SetHide() {
    if (IsVisible() || timing) return;
    timing = true;
    Run(HideLater());
}

Task NotEnoughMoneyPanel::HideLater() {
    co_await Seconds(2);
    timing = false;
    Hide();
}

void ButtonSetting::ChangeButton(bool isOn) {
    if (!rectButton || !rectHandle) return;
    const float a = rectButton->size().x;
    const float b = rectHandle->size().x;
    // With a button of 100 and a handle of 40, on is 50 - 20 = 30 and off is -60 / 2 = -30.
    const float on = a / 2 - b / 2, off = -(a - b) / 2;
    const float y = rectHandle->position().y;
    KillTweens(*rectHandle);
    rectHandle->SetPosition({isOn ? off : on, y});
    SlideTo(*rectHandle, {isOn ? on : off, y}, 0.2f).SetEase(Ease::Linear).OnComplete(this, [this, isOn] {
        if (textOn) textOn->SetActive(isOn);
        if (textOff) textOff->SetActive(!isOn);
    });
}

}  // namespace Quarrow
