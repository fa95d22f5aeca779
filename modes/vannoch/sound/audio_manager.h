#pragma once

#include "engine/audio/audio_source.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Mixer switches and a playlist for a scene that plays its own music. The mode's scene leaves that to the hub.
class Vh_AudioManager : public SerializedSingleton<Vh_AudioManager> {
public:
    Ref<AudioSource> _audioBG;
    AudioClip mainIntroTheme;  // optional
    std::vector<AudioClip> randomLoopThemes;

    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);

    /// The intro once, then the loops in random order for ever.
    Task PlayBackgroundMusicPlaylist();

private:
    Seconds PlayThrough(const AudioClip& theme);

    RandomStream shuffle;
};

}  // namespace Vannoch
