/*
 * Turns calls on a source into changes to the run's list of voices and leaves the device alone.
 * Starting appends a voice; stopping only marks voices, and the next Audio::Update carries that
 * out.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voices.h"
#include "engine/base/per_run.h"

namespace Engine {

void AudioSource::Play() {
    // One-shots are spared. The old voice is stopped even if Begin then declines, as it does for
    // an empty clip.
    for (Voice& voice : PerRun<Voices>().list) voice.stopped |= voice.source == this && !voice.isOneShot;
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Begin(oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    for (Voice& voice : PerRun<Voices>().list) voice.stopped |= voice.source == this;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(PerRun<Voices>().list,
                               [this](const Voice& voice) { return voice.source.Get() == this && voice.IsSounding(); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Begin(const AudioClip& begun, float volumeScale, bool isOneShot) {
    if (!begun || !IsActiveAndEnabled()) return;
    PerRun<Voices>().list.push_back(
        {this, begun, volumeScale, isOneShot, loop && !isOneShot, Time::UnscaledNow() + begun.length()});
    // Called after the voice is added, so a listener already finds it in the list.
    Audio::Started()(begun);
}

}  // namespace Engine
