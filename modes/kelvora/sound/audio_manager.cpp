#include "modes/kelvora/sound/audio_manager.h"

#include "hub/game_manager.h"

namespace Kelvora {

void AudioManager::OnStart() {
    SettingData& settings = Hub().settingData;
    settings.OnSoundChange.Add(this, &MixerSwitches::OnSoundChanged);
    settings.OnMusicChange.Add(this, &MixerSwitches::OnMusicChanged);
    OnSoundChanged(settings.IsSoundOn);
    OnMusicChanged(settings.IsMusicOn);
}

void AudioManager::OnDestroy() {
    // The hub mutes its own sources, and would not lift a silence that was left in the mixer.
    OnSoundChanged(true);
    OnMusicChanged(true);
}

void AudioManager::PlaySound(SoundType type) {
    if (const AudioClip clip = audioClips.GetClip(type)) audioSource->PlayOneShot(clip);
}

}  // namespace Kelvora
