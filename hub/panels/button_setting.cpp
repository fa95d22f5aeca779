/*
 * Moves the handle to the side that matches the setting and then switches the optional visuals, at
 * once or when the slide ends.
 */
#include "hub/panels/button_setting.h"

#include "hub/game_manager.h"

namespace Common {

void CommonButtonSetting::ChangeButton(bool isOn, bool isInstant) {
    // Half the spare width: a button 100 wide with a handle 40 wide gives targets of 30 and -30.
    const float travel = (rectButton->size().x - rectHandle->size().x) / 2;
    const Vec2 target{isOn ? travel : -travel, rectHandle->position().y};
    KillTweens(*rectHandle);
    if (isInstant) {
        rectHandle->SetPosition(target);
        return UpdateVisuals(isOn);
    }
    SlideTo(*rectHandle, target, 0.2f).SetEase(Ease::OutBack).Unscaled().OnComplete(this, [=, this] {
        UpdateVisuals(isOn);
    });
}

void CommonButtonSetting::UpdateVisuals(bool isOn) {
    if (textOn) textOn->SetActive(isOn);
    if (textOff) textOff->SetActive(!isOn);
    if (track) track->SetOn(isOn);
    const auto look = isOn ? ButtonSettingType::SettingOn : ButtonSettingType::SettingOff;
    if (imageButton) imageButton->SetSprite(Hub().commonSpriteCollection.buttons.at(look));
}

}  // namespace Common
