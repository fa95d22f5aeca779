#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "hub/content/parts.h"
#include "hub/settings.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The three switches of a mode's settings panel.
enum class SettingSwitch : std::uint8_t { Sound, Music, Vibrate };

/// A mode's own panel of switches for sound, music and vibration over the mode's settings. Each mode draws the
/// switches with its own toggles and says what closing the panel brings about.
class SettingSwitchesPanel : public BaseUI {
public:
    Ref<Engine::Button> btnClose, btnSound, btnMusic, btnVibrate;

    /// Binds each button once and shows the switches as the settings stand.
    void SetInfo() override;
    void ClickButtonClose();
    void ChangeSound();
    void ChangeMusic();
    void ChangeVibrate();
    void SoundClick() { PlayClickSound(); }

protected:
    virtual Common::SettingData& Settings() = 0;
    /// `isInstant` when the panel is set up, rather than flipped by a tap.
    virtual void ShowSwitch(SettingSwitch which, bool isOn, bool isInstant) = 0;
    virtual void PlayClickSound() = 0;
    /// After the close button's click.
    virtual void AfterClose() { Hide(); }

private:
    void Bind(Engine::Button& button, void (SettingSwitchesPanel::*handler)());
};

/// An on and off switch: a knob that slides to its end of the track, with its word and the track's colour.
class ButtonSetting : public Component {
public:
    static constexpr float SlideTime = 0.2f;  // seconds
    static constexpr Color OnColor = Color::Hex(0x62dd45), OffColor = Color::Hex(0xaab0c8);

    Ref<Object> textOn, textOff;
    Ref<Engine::Rect> rectButton, rectHandle;
    Ref<Engine::Image> imageButton;

    /// Slides the knob the whole way to the end for that state, from the other end.
    void ChangeButton(bool isOn);
};

/// The on and off switch of one setting, at the right of its row in a settings panel.
ButtonSetting& AddSwitch(Object& row);

/// A house mode's own switches for sound, music and vibration, drawn with `ButtonSetting`s. Each mode says whose
/// settings they are, how the stick is let go as the panel comes up, and how a tap sounds.
class HouseSettingPanel : public SettingSwitchesPanel {
public:
    Ref<ButtonSetting> btnSettingSound, btnSettingMusic, btnSettingVibrate;

    void Open();
    void Close() { Hide(); }

protected:
    /// The stick, as the panel comes up.
    virtual void FreeStick() = 0;

private:
    void ShowSwitch(SettingSwitch which, bool isOn, bool isInstant) override;
};

/// The "Sound" window of a house mode's settings panel: a row with its button and switch for each of sound, music
/// and vibration.
void AddSettingWindow(HouseSettingPanel& panel);

/// A house mode's settings panel, popping up at `order` over the game.
template <std::derived_from<HouseSettingPanel> Panel>
Panel& AddHouseSettings(Object& parent, int order) {
    auto& panel = Common::AddPopUp<Panel>(parent, "ModeSettings", order);
    AddSettingWindow(panel);
    return panel;
}

}  // namespace Shared
