#pragma once

#include "engine/audio/audio_source.h"
#include "hub/sound/audio_profile.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/sound/mixer_switches.h"

namespace Lunvik {

/// The mode's own little sound player, for the traps and the freeze; every other sound of the mode goes through the
/// hub's. It also keeps the mixer's sound and music groups in step with the mode's own switches and the hub's settings,
/// so that a game silenced by either stays silent here too.
class AudioManager : public SerializedSingleton<AudioManager>, public Shared::MixerSwitches {
public:
    Ref<AudioSource> _audioSource;
    Ref<AudioSource> _audioBG;  // nothing plays through it
    GameAudioProfile<SoundType> _audioClips;

    /// Nothing happens for a type without a clip.
    void PlaySound(SoundType type);

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The scene's sound player with its clips, on that object.
AudioManager& AddAudioManager(Object& object);

}  // namespace Lunvik
