#include "modes/quarrow/sound/audio_manager.h"

#include "hub/game_manager.h"

namespace Quarrow {

void AudioManager::SetInfo() {
    if (std::exchange(_isInitialized, true)) return;
    const auto hub = CommonGameManager::Instance();
    if (!hub) return Log::Info("audio manager missing setting data");
    SettingData& settings = hub->settingData;
    settings.OnMusicChange.Add(this, &MixerSwitches::OnMusicChanged);
    settings.OnSoundChange.Add(this, &MixerSwitches::OnSoundChanged);
    OnSoundChanged(settings.IsSoundOn);
    OnMusicChanged(settings.IsMusicOn);
}

void AudioManager::PlaySound(SoundType type) {
    const auto hub = CommonGameManager::Instance();
    if (!hub) return Log::Info("audio manager missing setting data");
    if (!hub->settingData.IsSoundOn) return;
    if (!_audioSource) return Log::Info("audio manager missing sfx source");
    if (const AudioClip clip = _audioClips.GetClip(type)) _audioSource->PlayOneShot(clip);
}

void AudioManager::OnDestroy() {
    // The settings outlive the scene: what listened here must not be called after it.
    if (const auto hub = CommonGameManager::Instance()) {
        hub->settingData.OnMusicChange.Remove(this);
        hub->settingData.OnSoundChange.Remove(this);
    }
    // The hub mutes its own sources, and would not lift a silence that was left in the mixer.
    OnSoundChanged(true);
    OnMusicChanged(true);
}

}  // namespace Quarrow
