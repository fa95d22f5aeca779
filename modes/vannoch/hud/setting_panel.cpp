#include "modes/vannoch/hud/setting_panel.h"

#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"

namespace Vannoch {

void Vh_SettingPanel::Open() {
    Show();
    SetInfo();
    Ui().joystick->Reset();
    Raise(ResumePanelOpenEvent{});
}

void Vh_SettingPanel::Bind(Button& button, void (Vh_SettingPanel::*handler)()) {
    button.onClick.Clear();
    button.onClick.Add(this, handler);
}

void Vh_SettingPanel::SetInfo() {
    Bind(*btnClose, &Vh_SettingPanel::ClickButtonClose);
    Bind(*btnSound, &Vh_SettingPanel::ChangeSound);
    Bind(*btnMusic, &Vh_SettingPanel::ChangeMusic);
    Bind(*btnVibrate, &Vh_SettingPanel::ChangeVibrate);
    const auto& settings = Game().settingData;
    btnSettingSound->ChangeButton(settings.IsSoundOn, true);
    btnSettingMusic->ChangeButton(settings.IsMusicOn, true);
    btnSettingVibrate->ChangeButton(settings.IsVibraOn, true);
}

void Vh_SettingPanel::ClickButtonClose() {
    SoundClick();
    Close();
    Raise(ResumeGameEvent{});
}

void Vh_SettingPanel::ChangeSound() {
    Game().settingData.ChangeSound();
    btnSettingSound->ChangeButton(Game().settingData.IsSoundOn, false);
}

void Vh_SettingPanel::ChangeMusic() {
    Game().settingData.ChangeMusic();
    btnSettingMusic->ChangeButton(Game().settingData.IsMusicOn, false);
}

void Vh_SettingPanel::ChangeVibrate() {
    Game().settingData.OnChangeVibra();
    btnSettingVibrate->ChangeButton(Game().settingData.IsVibraOn, false);
}

void Vh_SettingPanel::SoundClick() {
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
