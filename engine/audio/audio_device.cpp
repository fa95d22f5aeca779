/*
 * Plays clips through SDL_mixer as 16-bit mono. Play starts the making of a new clip's samples on
 * another thread and returns nothing until they are ready; then it wraps them in a chunk and puts
 * that on a free channel. Each start raises the channel's use count, which Adjust and Stop compare
 * with the one in their Channel, so an old handle changes nothing.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <future>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int ChannelCount = 32;
constexpr int BufferSamples = 1024;   // 23 ms
constexpr int FadeMilliseconds = 30;  // a sound that is cut dead clicks

std::vector<Sint16> MakePcm(const AudioClip& clip) {
    const auto samples = clip.MakeSamples();
    std::vector<Sint16> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // The clamp comes first because a sample beyond 1 would not fit in 16 bits; 1 becomes
        // 32767.
        return static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * SDL_MAX_SINT16);
    });
    return pcm;
}

int MixerVolume(float gain) {
    return static_cast<int>(gain * MIX_MAX_VOLUME);
}

}  // namespace

// The chunk points into `pcm`, and the mixer keeps the chunk's address while it plays. Each entry
// therefore has its own allocation, which stays put when the list grows.
struct AudioDevice::Loaded {
    AudioClip clip;
    std::future<std::vector<Sint16>> making;
    std::vector<Sint16> pcm;
    Mix_Chunk chunk{};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::AudioDevice() : uses(Mix_AllocateChannels(ChannelCount)) {}

AudioDevice::~AudioDevice() {
    // Closing halts the channels before the members are destroyed, among them the samples that
    // those channels read.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Loaded& AudioDevice::Load(const AudioClip& clip) {
    const auto known = std::ranges::find(loaded, clip, [](const auto& each) { return each->clip; });
    if (known != loaded.end()) return **known;
    return *loaded.emplace_back(std::make_unique<Loaded>(clip, std::async(std::launch::async, MakePcm, clip)));
}

std::optional<AudioDevice::Channel> AudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    Loaded& sound = Load(clip);
    // The future is valid only until `get`, so the chunk is filled in once and later plays of the
    // clip skip this.
    if (sound.making.valid()) {
        if (sound.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        sound.pcm = sound.making.get();
        sound.chunk = {.abuf = reinterpret_cast<Uint8*>(sound.pcm.data()),
                       .alen = static_cast<Uint32>(sound.pcm.size() * sizeof(Sint16)),
                       .volume = MIX_MAX_VOLUME};
    }
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return std::nullopt;
    // Set before the start, or the sound would begin at the volume that the channel's last user
    // left.
    Mix_Volume(index, MixerVolume(gain));
    Mix_PlayChannel(index, &sound.chunk, loop ? -1 : 0);
    return Channel{index, ++uses[index]};
}

void AudioDevice::Adjust(Channel channel, float gain, bool paused) {
    if (uses[channel.index] != channel.use) return;
    Mix_Volume(channel.index, MixerVolume(gain));
    paused ? Mix_Pause(channel.index) : Mix_Resume(channel.index);
}

void AudioDevice::Stop(Channel channel) {
    if (uses[channel.index] != channel.use) return;
    // A paused or muted channel cannot fade.
    if (Mix_Paused(channel.index) || Mix_FadeOutChannel(channel.index, FadeMilliseconds) == 0) {
        Mix_HaltChannel(channel.index);
    }
}

}  // namespace Engine
