#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, and any number of one-shots over it. Disabling it stops them all.
/// Sounds have no place in the world, and the time scale does not touch them.
class AudioSource : public BuiltInComponent {
public:
    AudioClip clip;
    MixerGroup group = MixerGroup::Sound;
    float volume = 1;  // 0..1; this and `mute` also affect what is already playing
    bool mute = false;
    bool loop = false;  // read by `Play`
    bool playOnEnable = false;

    /// Plays `clip` from its beginning, in place of the clip that was playing.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    /// Stops the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot is sounding, muted or not.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(const AudioClip& begun, float volumeScale, bool isOneShot);
};

}  // namespace Engine
