/*
 * Plays music, one-shot effects and one looping effect on three sources, so that they do not cut
 * each other off. The settings' change events mute and unmute these sources. Mode effects find
 * their clips in the current profile, common ones in `commonProfile`. Music reaches its source
 * through `PutOn`, called directly or by the playlist routine, of which one runs at a time.
 */
#include "hub/sound/audio_manager.h"

namespace Common {

void AudioManager::OnStart() {
    settingData->OnMusicChange.Add(this, &AudioManager::OnMusicSettingChanged);
    settingData->OnSoundChange.Add(this, &AudioManager::OnSoundSettingChanged);
    // The events tell only of later changes, so the present values are applied once here.
    OnMusicSettingChanged(settingData->IsMusicOn);
    OnSoundSettingChanged(settingData->IsSoundOn);
}

void AudioManager::OnMusicSettingChanged(bool isOn) {
    musicSource->mute = !isOn;
    // A clip put on while music was off was never started, so it starts now; one that was muted
    // midway still plays and is left alone.
    if (isOn && musicSource->clip && !musicSource->IsPlaying()) musicSource->Play();
}

void AudioManager::OnSoundSettingChanged(bool isOn) {
    sfxSource->mute = sfxLoopSource->mute = !isOn;
}

void AudioManager::LoadGameProfile(std::optional<BaseGameAudioProfile> profile) {
    currentGameProfile = std::move(profile);
    if (!currentGameProfile) return;
    PlayMusic(currentGameProfile->bgMusic, currentGameProfile->musicVolume);
    StartBackgroundMusic(*currentGameProfile);
}

bool AudioManager::PlayGameClip(int sound) {
    if (!settingData->IsSoundOn || !currentGameProfile) return true;
    const AudioClip clip = currentGameProfile->GetClipFromEnumInt(sound);
    if (clip) sfxSource->PlayOneShot(clip);
    return static_cast<bool>(clip);
}

void AudioManager::PlayCommon(CommonSoundType type) {
    const AudioClip clip = commonProfile.GetClip(type);
    if (settingData->IsSoundOn && clip) sfxSource->PlayOneShot(clip);
}

void AudioManager::SetGameLoop(bool isPlaying, int sound) {
    if (!settingData->IsSoundOn || !isPlaying) return sfxLoopSource->Stop();
    if (!currentGameProfile) return;

    const AudioClip clip = currentGameProfile->GetClipFromEnumInt(sound);
    if (!clip) return sfxLoopSource->Stop();
    // Repeated requests for the same loop must not throw it back to its beginning.
    if (sfxLoopSource->clip == clip && sfxLoopSource->IsPlaying()) return;
    sfxLoopSource->clip = clip;
    sfxLoopSource->loop = true;
    sfxLoopSource->Play();
}

void AudioManager::StopGameLoop(int sound) {
    // Without a profile there is no clip to compare with, so whichever loop plays is stopped.
    if (!currentGameProfile || sfxLoopSource->clip == currentGameProfile->GetClipFromEnumInt(sound)) {
        StopGameLoopSound();
    }
}

void AudioManager::StopGameLoopSound() {
    sfxLoopSource->Stop();
    sfxLoopSource->clip = {};
}

void AudioManager::PlayMusic(const AudioClip& clip, float volume) {
    if (musicSource->clip == clip) return;
    musicSource->volume = volume;
    PutOn(clip);
}

void AudioManager::StartBackgroundMusic(const BaseGameAudioProfile& profile) {
    // The old routine must end first, or it would wake later and put its next clip over the new
    // music.
    playlist.Stop();
    musicSource->Stop();
    musicSource->volume = profile.musicVolume;
    // An intro that nothing follows loops from its first note, so that it comes round without a gap.
    musicSource->loop = profile.introMusic && profile.backgroundLoops.empty();
    playlist = RunRoutine(Playlist(profile.introMusic, profile.backgroundLoops));
}

// Both arguments are copies, because the coroutine outlives the call that starts it and the
// profile may be replaced meanwhile.
Task AudioManager::Playlist(AudioClip intro, std::vector<AudioClip> loops) {
    constexpr float RestOfEmptyEntry = 1;  // seconds
    if (intro) {
        PutOn(intro);
        co_await Seconds(intro.length());
    }
    // With no loops the routine ends here, and the source's own `loop` flag repeats the intro.
    while (!loops.empty()) {
        const AudioClip next = shuffle.Pick(loops);
        if (next) PutOn(next);
        // An empty entry still waits a second; without that, a list of empty clips would spin here
        // and never yield.
        co_await Seconds(next ? next.length() : RestOfEmptyEntry);
    }
}

void AudioManager::PutOn(const AudioClip& music) {
    musicSource->Stop();
    musicSource->clip = music;
    if (music && settingData->IsMusicOn) musicSource->Play();
}

void PlayClick() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

}  // namespace Common
