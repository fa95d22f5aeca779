/*
 * Plays the mode's few trap and freeze clips, and keeps the mixer's sound and music groups in line
 * with two sets of settings. The setup function builds the component with its two sources and its
 * clips. Once started, it listens to the hub and the mode alike, and its destruction calls
 * `Restore`.
 */
#include "modes/lunvik/world/sound/audio_manager.h"

#include "hub/game_manager.h"
#include "modes/lunvik/interface/game_manager.h"

namespace Lunvik {

// The mode's own switches, and the hub's settings besides: a sound is heard only while neither silences it.
void AudioManager::OnStart() {
    Common::SettingData& hub = Hub().settingData;
    const Ref<GameManager02> manager = GameManager02::Instance();
    // The value that an event passes is ignored and every switch is read again, so one handler
    // serves them all. Hub sound on with mode sound off gives off; without a mode manager the hub
    // alone decides.
    const auto apply = [this, &hub, manager](bool) {
        OnSoundChanged(hub.IsSoundOn && (!manager || manager->settingData.IsSoundOn));
        OnMusicChanged(hub.IsMusicOn && (!manager || manager->settingData.IsMusicOn));
    };
    hub.OnSoundChange.Add(this, apply);
    hub.OnMusicChange.Add(this, apply);
    if (manager) {
        manager->settingData.OnSoundChange.Add(this, apply);
        manager->settingData.OnMusicChange.Add(this, apply);
    }
    // The events tell only of later changes, so the state at the start is applied here.
    apply(true);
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
