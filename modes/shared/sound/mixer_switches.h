#pragma once

#include "engine/audio/audio.h"
#include "hub/settings.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Silences and restores the mixer's two groups, for a mode's own audio manager.
struct MixerSwitches {
    static constexpr float Silence = -80;  // decibels

    void OnSoundChanged(bool on) { Audio::SetGroupDecibels("sound", on ? 0 : Silence); }
    void OnMusicChanged(bool on) { Audio::SetGroupDecibels("music", on ? 0 : Silence); }

    /// Puts the mixer as `settings` stand, and keeps it so for as long as `manager`, the mode's audio manager, lives.
    template <std::derived_from<MixerSwitches> Manager>
    static void Follow(Manager& manager, Common::SettingData& settings) {
        settings.OnSoundChange.Add(&manager, &MixerSwitches::OnSoundChanged);
        settings.OnMusicChange.Add(&manager, &MixerSwitches::OnMusicChanged);
        manager.OnSoundChanged(settings.IsSoundOn);
        manager.OnMusicChanged(settings.IsMusicOn);
    }

    /// As the mode goes: the hub mutes its own sources, and would not lift a silence that was left in the mixer.
    void Restore() {
        OnSoundChanged(true);
        OnMusicChanged(true);
    }
};

}  // namespace Shared
