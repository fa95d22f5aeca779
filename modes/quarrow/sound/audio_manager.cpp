/*
 * Plays the mode's sounds and music and keeps the mixer in step with the hub's settings. `SetInfo`
 * subscribes to both switches and applies their present values, after which changes arrive through
 * the two handlers. `OnDestroy` undoes both: it drops the subscriptions, then opens the mixer
 * again.
 */
#include "modes/quarrow/sound/audio_manager.h"

#include "hub/game_manager.h"
#include "modes/quarrow/game_manager.h"

namespace Quarrow {

void AudioManager::SetInfo() {
    // The flag is raised by the test itself, so the listeners below cannot be added twice.
    if (std::exchange(_isInitialized, true)) return;
    if (!GameManager::Instance()) return Log::Info("audio manager missing game manager");
    SettingData* found = nullptr;
    if (!GameManager::TryGetSettingData(found)) return;
    SettingData& settings = *found;
    settings.OnMusicChange.Add(this, &AudioManager::OnMusicChanged);
    settings.OnSoundChange.Add(this, &AudioManager::OnSoundChanged);
    // The events only tell of later changes, so the values that hold now are applied by hand.
    OnSoundChanged(settings.IsSoundOn);
    OnMusicChanged(settings.IsMusicOn);
    if (!_audioSource) Log::Info("audio manager missing sfx source");
    if (!_audioBG) Log::Info("audio manager missing music source");
    if (_audioClips.IsEmpty()) Log::Info("audio manager missing audio clips");
    TryPlayBackground();
}

bool AudioManager::MusicOn() const {
    const auto hub = CommonGameManager::Instance();
    // Without a hub, music counts as off.
    return hub && hub->settingData.IsMusicOn;
}

void AudioManager::OnMusicChanged(bool on) {
    // The mixer is switched before the source is looked at, so the setting reaches it even when
    // there is no music source.
    MixerSwitches::OnMusicChanged(on);
    if (!_audioBG) return Log::Info("audio manager missing music source");
    // Off, the mixer silences it and it plays on.
    if (on && _audioBG->clip && !_audioBG->IsPlaying()) _audioBG->Play();
}

void AudioManager::TryPlayBackground() {
    if (_audioBG && _audioBG->clip && MusicOn() && !_audioBG->IsPlaying()) _audioBG->Play();
}

void AudioManager::PlaySound(SoundType type) {
    const auto hub = CommonGameManager::Instance();
    if (!hub) return Log::Info("audio manager missing setting data");
    // Sound switched off is an ordinary state and returns without a log, unlike the missing pieces
    // around it.
    if (!hub->settingData.IsSoundOn) return;
    if (!_audioSource) return Log::Info("audio manager missing sfx source");
    if (_audioClips.IsEmpty()) return Log::Info("audio manager missing audio clips");
    const AudioClip clip = _audioClips.GetClip(type);
    if (!clip) return Log::Info("audio manager missing clip: {}", type);
    _audioSource->PlayOneShot(clip);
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
