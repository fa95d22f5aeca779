#include "modes/shared/hud/setting_switches.h"

namespace Shared {

void SettingSwitchesPanel::Bind(Engine::Button& button, void (SettingSwitchesPanel::*handler)()) {
    button.onClick.Clear();
    button.onClick.Add(this, handler);
}

void SettingSwitchesPanel::SetInfo() {
    Bind(*btnClose, &SettingSwitchesPanel::ClickButtonClose);
    Bind(*btnSound, &SettingSwitchesPanel::ChangeSound);
    Bind(*btnMusic, &SettingSwitchesPanel::ChangeMusic);
    Bind(*btnVibrate, &SettingSwitchesPanel::ChangeVibrate);
    const Common::SettingData& settings = Settings();
    ShowSwitch(SettingSwitch::Sound, settings.IsSoundOn, true);
    ShowSwitch(SettingSwitch::Music, settings.IsMusicOn, true);
    ShowSwitch(SettingSwitch::Vibrate, settings.IsVibraOn, true);
}

void SettingSwitchesPanel::ClickButtonClose() {
    PlayClickSound();
    AfterClose();
}

void SettingSwitchesPanel::ChangeSound() {
    Settings().ChangeSound();
    ShowSwitch(SettingSwitch::Sound, Settings().IsSoundOn, false);
}

void SettingSwitchesPanel::ChangeMusic() {
    Settings().ChangeMusic();
    ShowSwitch(SettingSwitch::Music, Settings().IsMusicOn, false);
}

void SettingSwitchesPanel::ChangeVibrate() {
    Settings().OnChangeVibra();
    ShowSwitch(SettingSwitch::Vibrate, Settings().IsVibraOn, false);
}

}  // namespace Shared
