#pragma once

#include "engine/audio/audio_source.h"
#include "hub/sound/audio_profile.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/sound/mixer_switches.h"

namespace Kelvora {

NAMED_ENUM(SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap, spikeTrap,
           gunTurret, boosterFreeze, boosterX2Gold);

/// Keeps the mixer in step with the settings while the scene lives, and plays clips of its own on request.
/// The sounds of the climb go through the hub: see `Kelvora::PlaySound`.
class AudioManager : public SerializedSingleton<AudioManager>, public Shared::MixerSwitches {
public:
    Ref<AudioSource> audioSource;
    GameAudioProfile<SoundType> audioClips;

    /// Nothing happens for a type without a clip.
    void PlaySound(SoundType type);

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Kelvora
