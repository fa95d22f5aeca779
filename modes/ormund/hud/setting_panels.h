#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/interface/events.h"
#include "modes/shared/houses/setting_data.h"
#include "modes/shared/hud/setting_switches.h"

namespace Ormund {

/// An on and off switch: a knob that slides to its end of the track, with its word and the track's colour.
class ButtonSetting : public Component {
public:
    static constexpr float SlideTime = 0.2f;  // seconds
    static constexpr Color OnColor = Color::Hex(0x62dd45), OffColor = Color::Hex(0xaab0c8);

    Ref<Object> textOn, textOff;
    Ref<Rect> rectButton, rectHandle;
    Ref<Image> imageButton;

    /// Slides the knob the whole way to the end for that state, from the other end.
    void ChangeButton(bool isOn);
};

/// The choice of a boy or a girl, for a player who has made none in this mode.
class SelectSkinPanel : public BaseUI {
public:
    Ref<Button> btnSelectMen, btnSelectWomen;

    void SetInfo() override;
    void ClickSelectMen() { Choose(0, CharacterType::Default); }
    void ClickSelectWomen() { Choose(1, CharacterType::GirlDefault); }
    void RaiseSelectPlayerEvent() { Raise(_selectPlayerEvent); }
    void Open() { Show(); }
    void Close();

private:
    void OnOutAnimationStart() override;
    Task CheckShow();
    void Choose(int avatar, CharacterType skin);

    SelectPlayerEvent _selectPlayerEvent;
};

/// The mode's own switches for sound, music and vibration. Sleeping Giants has the same, over its own copy of the
/// settings, its stick and its click.
class SettingPanel : public Shared::SettingSwitchesPanel {
public:
    Ref<ButtonSetting> btnSettingSound, btnSettingMusic, btnSettingVibrate;

    void Open();
    void Close() { Hide(); }

protected:
    Scripts::SettingData& Settings() override;
    /// The stick, as the panel comes up.
    virtual void FreeStick();
    void PlayClickSound() override;

private:
    void ShowSwitch(Shared::SettingSwitch which, bool isOn, bool isInstant) override;
};

}  // namespace Ormund
