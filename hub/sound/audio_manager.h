#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "hub/settings.h"
#include "hub/sound/audio_profile.h"

namespace Common {

/// The game's one sound service: music, overlapping effects and a single loop. It obeys the settings' switches.
class AudioManager : public SerializedSingleton<AudioManager> {
public:
    Ref<AudioSource> musicSource;
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> sfxLoopSource;
    Ref<SettingData> settingData;
    GameSoundProfile commonProfile;

    /// For a mode whose scene starts. Its music plays on, in the hub too, until the next mode's replaces it.
    void LoadGameProfile(std::optional<BaseGameAudioProfile> profile);

    template <NamedEnum SoundType>
    void PlayGameSound(SoundType sound) {
        if (!PlayGameClip(static_cast<int>(sound))) Log::Warning("Clip not found for: {} in current profile", sound);
    }

    /// Starts the loop, unless it is the one that plays; or stops whichever plays.
    template <NamedEnum SoundType>
    void SetGameLoopSound(bool isPlaying, SoundType sound) {
        SetGameLoop(isPlaying, static_cast<int>(sound));
    }

    /// Stops the loop if it is that one.
    template <NamedEnum SoundType>
    void StopGameLoopSound(SoundType sound) {
        StopGameLoop(static_cast<int>(sound));
    }

    void StopGameLoopSound();
    void PlayCommon(CommonSoundType type);

    void PlayMusic(const AudioClip& clip, float volume);
    void StartBackgroundMusic(const BaseGameAudioProfile& profile);

private:
    void Init() override { object().KeepAcrossLoads(); }
    void OnStart() override;

    void OnMusicSettingChanged(bool isOn);
    void OnSoundSettingChanged(bool isOn);

    /// False when the clip should have played but is missing.
    bool PlayGameClip(int sound);
    void SetGameLoop(bool isPlaying, int sound);
    void StopGameLoop(int sound);

    Task Playlist(AudioClip intro, std::vector<AudioClip> loops);
    void PutOn(const AudioClip& music);

    std::optional<BaseGameAudioProfile> currentGameProfile;
    TaskHandle playlist;
    RandomStream shuffle;
};

/// The sound of a button.
void PlayClick();

}  // namespace Common
