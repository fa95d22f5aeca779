#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// The loudspeaker: a fixed number of channels that are mixed on the system's audio thread.
class AudioDevice {
public:
    /// One use of a channel. Operations on it do nothing once the channel plays something else.
    struct Channel {
        int index;
        int use;
    };

    /// Null when there is no device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// Nothing while the clip's samples are still being made or every channel is busy: ask again next frame.
    std::optional<Channel> Play(const AudioClip& clip, bool loop, float gain);
    void Adjust(Channel channel, float gain, bool paused);
    void Stop(Channel channel);

private:
    struct Loaded;

    AudioDevice();
    Loaded& Load(const AudioClip& clip);

    std::vector<std::unique_ptr<Loaded>> loaded;
    std::vector<int> uses;  // by channel
};

}  // namespace Engine
