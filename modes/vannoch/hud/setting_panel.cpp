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

Common::SettingData& Vh_SettingPanel::Settings() {
    return Game().settingData;
}

void Vh_SettingPanel::ShowSwitch(Shared::SettingSwitch which, bool isOn, bool isInstant) {
    switch (which) {
        case Shared::SettingSwitch::Sound: return btnSettingSound->ChangeButton(isOn, isInstant);
        case Shared::SettingSwitch::Music: return btnSettingMusic->ChangeButton(isOn, isInstant);
        case Shared::SettingSwitch::Vibrate: return btnSettingVibrate->ChangeButton(isOn, isInstant);
    }
}

void Vh_SettingPanel::AfterClose() {
    Close();
    Raise(ResumeGameEvent{});
}

void Vh_SettingPanel::PlayClickSound() {
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
