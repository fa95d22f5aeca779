#pragma once

#include "engine/audio/audio_source.h"
#include "modes/shared/sound/mixer_switches.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Mixer switches and a playlist for a scene that plays its own music. The mode's scene leaves that to the hub.
class Vh_AudioManager : public SerializedSingleton<Vh_AudioManager>, public Shared::MixerSwitches {
public:
    Ref<AudioSource> _audioBG;
    AudioClip mainIntroTheme;  // optional
    std::vector<AudioClip> randomLoopThemes;

    /// The intro once, then the loops in random order for ever.
    Task PlayBackgroundMusicPlaylist();

private:
    Seconds PlayThrough(const AudioClip& theme);

    RandomStream shuffle;
};

}  // namespace Vannoch
