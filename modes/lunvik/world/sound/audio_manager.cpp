#include "modes/lunvik/world/sound/audio_manager.h"

#include "hub/game_manager.h"

namespace Lunvik {

void AudioManager::OnStart() {
    Follow(*this, Hub().settingData);
}

void AudioManager::OnDestroy() {
    Restore();
}

void AudioManager::PlaySound(SoundType type) {
    if (const AudioClip clip = _audioClips.GetClip(type); clip && _audioSource) _audioSource->PlayOneShot(clip);
}

AudioManager& AddAudioManager(Object& object) {
    auto& audio = object.Add<AudioManager>();
    audio._audioSource = object.Add<AudioSource>();
    audio._audioBG = object.Add<AudioSource>();
    audio._audioBG->group = MixerGroup::Music;
    audio._audioClips.Add(SoundType::bearTrap, Art::Sound("hit_heavy"));
    audio._audioClips.Add(SoundType::spikeTrap, Art::Sound("zap"));
    audio._audioClips.Add(SoundType::boosterFreeze, Art::Sound("booster"));
    return audio;
}

}  // namespace Lunvik
