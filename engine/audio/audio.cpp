/*
 * Once a frame, Update walks this run's voices, which AudioSource adds and marks as stopped, and
 * has Drive start, adjust or stop each one on the device. Without a device that walk is skipped,
 * but ended voices are still dropped.
 */
#include "engine/audio/audio.h"

#include "engine/audio/voices.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"

namespace Engine::Audio {
namespace {

constexpr float SilentDecibels = -80;

void Drive(AudioDevice& device, Voice& voice) {
    if (!voice.IsSounding()) {
        // One that has merely run out may still have a few samples to go.
        if (voice.channel && (voice.stopped || !voice.source)) device.Stop(*voice.channel);
        return;
    }
    const AudioSource& source = *voice.source;
    // Worked out anew on each frame, so a change of volume, mute or group also reaches a voice
    // that is already playing.
    const float gain = source.mute ? 0 : Clamp01(source.volume * voice.volumeScale * GroupGain(source.group));
    if (!voice.channel) voice.channel = device.Play(voice.clip, voice.loops, gain);
    if (voice.channel) device.Adjust(*voice.channel, gain, Application::IsPaused());
}

}  // namespace

bool OpenDevice() {
    return (PerRun<Voices>().device = AudioDevice::Open()) != nullptr;
}

bool SetGroupDecibels(std::string_view group, float decibels) {
    if (group != "sound" && group != "music") return false;
    const auto index = static_cast<int>(group == "sound" ? MixerGroup::Sound : MixerGroup::Music);
    // -20 dB gives 10 to the power -1, a factor of 0.1.
    PerRun<Voices>().groupGains[index] = decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
    return true;
}

float GroupGain(MixerGroup group) {
    return PerRun<Voices>().groupGains[static_cast<int>(group)];
}

Signal<const AudioClip&>& Started() {
    return PerRun<Voices>().started;
}

void Update() {
    auto& voices = PerRun<Voices>();
    if (voices.device) {
        for (Voice& voice : voices.list) Drive(*voices.device, voice);
    }
    // This must follow the loop: Drive needs to see a stopped voice once more to free its channel.
    std::erase_if(voices.list, [](const Voice& voice) { return !voice.IsSounding(); });
}

}  // namespace Engine::Audio
