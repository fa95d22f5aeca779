#pragma once

#include "engine/audio/audio_source.h"
#include "hub/sound/audio_profile.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/sound/mixer_switches.h"

namespace Ormund {

/// Keeps the mixer's sound and music groups in step with the mode's own switches while the scene lives, and plays
/// clips of its own on request. The mode's effects go through the hub's `AudioManager` with `kv_SoundType`.
class AudioManager : public SerializedSingleton<AudioManager>, public Shared::MixerSwitches {
public:
    Ref<AudioSource> _audioSource;
    GameAudioProfile<SoundType> _audioClips;

    /// Nothing happens for a type without a clip.
    void PlaySound(SoundType type);

private:
    void OnStart() override;
    void OnDestroy() override;
    Task FollowSettings();
};

}  // namespace Ormund
