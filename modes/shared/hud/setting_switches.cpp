/*
 * Setting up the panel and tapping a switch both end in `ShowSwitch`. A tap changes the setting
 * first and then reads it back, so the switch follows the settings and no second copy of their
 * state is kept here. The house panel shows a switch by sliding its knob, and slides it at set up
 * too, as it leaves `isInstant` unused. The builders at the end fill the references that `SetInfo`
 * and `ShowSwitch` go through, so they must have run before the panel is set up.
 */
#include "modes/shared/hud/setting_switches.h"

#include "art/ui/theme.h"
#include "engine/async/tweens.h"
#include "hub/content/parts.h"

namespace Shared {

// Clearing first leaves one handler on the button however often the panel is set up; with two, a
// single tap would run the change twice. Handlers added from elsewhere are lost as well.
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

// The switches of a house mode.

void ButtonSetting::ChangeButton(bool isOn) {
    // The knob's centre can go half the difference of the widths to each side of the middle. With
    // the 200 wide track and 80 wide knob of `AddSwitch` that is (200 - 80) / 2 = 60, so on is x =
    // 60 and off is x = -60.
    const float travel = (rectButton->size().x - rectHandle->size().x) / 2;
    const float target = isOn ? travel : -travel;
    const Vec2 at = rectHandle->position();
    rectHandle->SetPosition({-target, at.y});
    Common::TweenValue(*this, -target, target, SlideTime,
                       [this, y = at.y](float x) { rectHandle->SetPosition({x, y}); })
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, isOn] {
            // The word and the colour wait for the knob to arrive; during the slide they stay as
            // they were.
            textOn->SetActive(isOn);
            textOff->SetActive(!isOn);
            imageButton->SetColor(isOn ? OnColor : OffColor);
        });
}

void HouseSettingPanel::Open() {
    Show();
    FreeStick();
}

void HouseSettingPanel::ShowSwitch(SettingSwitch which, bool isOn, bool /*isInstant*/) {
    switch (which) {
        case SettingSwitch::Sound: return btnSettingSound->ChangeButton(isOn);
        case SettingSwitch::Music: return btnSettingMusic->ChangeButton(isOn);
        case SettingSwitch::Vibrate: return btnSettingVibrate->ChangeButton(isOn);
    }
}

ButtonSetting& AddSwitch(Object& row) {
    using namespace Art;
    using namespace Common;
    constexpr Vec2 Track{200, 88};
    Image& track = Theme::AddSurface(row, "Switch", Place::Right({28, 0}, Track), Surface::Pill, Hue::Gray);
    auto& look = track.object().Add<ButtonSetting>();
    look.imageButton = track;
    look.rectButton = Rect::Of(track.object());
    look.textOn = Theme::AddLabel(track.object(), "On", Place::Left({24, 0}, {90, 60}), "ON", 36).object();
    look.textOff = Theme::AddLabel(track.object(), "Off", Place::Right({24, 0}, {90, 60}), "OFF", 36).object();
    // 88 - 8 = 80 to a side, which leaves 4 of the track visible above and below the knob.
    look.rectHandle = Rect::Of(Theme::AddSurface(track.object(), "Knob", Place::Center({0, 0}, Vec2(Track.y - 8)),
                                                 Surface::Knob, Colors::White)
                                   .object());
    return look;
}

void AddSettingWindow(HouseSettingPanel& panel) {
    using namespace Art;
    using namespace Common;
    const auto window = Theme::AddWindow(panel.object(), "Sound", {1000, 720}, Hue::Slate, Icon("sound"));
    panel.btnClose = window.close;
    // The button sits on the row's root and not on the switch, which only displays the state.
    const auto row = [&](const char* name, float y, const char* icon, Ref<Button>& button, Ref<ButtonSetting>& look) {
        const auto parts = Theme::AddRow(*window.body, name, Place::Top({0, y}, {860, 130}), name, Icon(icon));
        button = parts.root->Add<Button>();
        look = AddSwitch(*parts.root);
    };
    // Rows are 130 high and start 160 apart, which leaves 30 between them: the first ends at 30 +
    // 130 = 160 and the second starts at 190.
    row("Sound", 30, "sound", panel.btnSound, panel.btnSettingSound);
    row("Music", 190, "music", panel.btnMusic, panel.btnSettingMusic);
    row("Vibration", 350, "vibration", panel.btnVibrate, panel.btnSettingVibrate);
}

}  // namespace Shared
