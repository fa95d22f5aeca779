#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/interface/events.h"
#include "modes/shared/houses/setting_data.h"
#include "modes/shared/hud/setting_switches.h"

namespace Ormund {

using Shared::ButtonSetting;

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
class SettingPanel : public Shared::HouseSettingPanel {
protected:
    Scripts::SettingData& Settings() override;
    void FreeStick() override;
    void PlayClickSound() override;
};

}  // namespace Ormund
