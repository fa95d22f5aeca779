#pragma once

#include "engine/audio/audio.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Silences and restores the mixer's two groups, for a mode's own audio manager.
struct MixerSwitches {
    static constexpr float Silence = -80;  // decibels

    void OnSoundChanged(bool on) { Audio::SetGroupDecibels("sound", on ? 0 : Silence); }
    void OnMusicChanged(bool on) { Audio::SetGroupDecibels("music", on ? 0 : Silence); }
};

}  // namespace Shared
