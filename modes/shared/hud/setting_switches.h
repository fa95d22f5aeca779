#pragma once

#include "engine/ui/button.h"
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

}  // namespace Shared
