#pragma once

#include "engine/audio/audio_source.h"
#include "hub/sound/audio_profile.h"
#include "modes/quarrow/data/enums.h"
#include "modes/shared/sound/mixer_switches.h"

namespace Quarrow {

/// The mode's effects, on a source of its own, and the mixer kept in step with the settings while the scene lives.
class AudioManager : public SerializedSingleton<AudioManager>, public Shared::MixerSwitches {
public:
    Ref<AudioSource> _audioSource;
    Ref<AudioSource> _audioBG;  // the mode's own music; it plays only when it has a clip
    GameAudioProfile<SoundType> _audioClips;

    /// Once: a second call changes nothing.
    void SetInfo();
    void PlaySound(SoundType type);

    /// A sound of the mode's; a value of any other kind is only logged.
    template <class T>
    void PlayGameSound(T sound) {
        if constexpr (std::is_same_v<T, SoundType>) {
            PlaySound(sound);
        } else {
            Log::Info("audio manager unsupported sound enum: {}", sound);
        }
    }

    void OnSoundChanged(bool on) { MixerSwitches::OnSoundChanged(on); }
    void OnMusicChanged(bool on);
    void TryPlayBackground();

private:
    void OnDestroy() override;
    bool MusicOn() const;

    bool _isInitialized = false;
};

}  // namespace Quarrow
