#pragma once

#include "hub/hub.h"

namespace Common {

/// The three switches of the settings panel. They are not saved: every run begins with all of them on.
class SettingData : public Owner {
public:
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsVibraOn = true;
    Signal<bool> OnSoundChange;
    Signal<bool> OnMusicChange;
    Signal<bool> OnVibraChange;

    void ChangeSound() { OnSoundChange(IsSoundOn = !IsSoundOn); }
    void ChangeMusic() { OnMusicChange(IsMusicOn = !IsMusicOn); }
    void OnChangeVibra() { OnVibraChange(IsVibraOn = !IsVibraOn); }
};

}  // namespace Common
