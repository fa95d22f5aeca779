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
    GameAudioProfile<SoundType> _audioClips;

    /// Once: a second call changes nothing.
    void SetInfo();
    void PlaySound(SoundType type);

private:
    void OnDestroy() override;

    bool _isInitialized = false;
};

}  // namespace Quarrow
