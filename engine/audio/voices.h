#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace Engine {

/// One playing of one clip. The game's clock decides when it ends, so a run is the same with and without a device.
struct Voice {
    Ref<AudioSource> source;
    AudioClip clip;
    float volumeScale;
    bool isOneShot;
    bool loops;
    double end;
    bool stopped = false;
    std::optional<AudioDevice::Channel> channel;

    bool IsSounding() const { return !stopped && source && (loops || Time::UnscaledNow() < end); }
};

/// All that is sounding. Private to this folder.
struct Voices {
    std::vector<Voice> list;
    std::unique_ptr<AudioDevice> device;
    float groupGains[2] = {1, 1};
    Signal<const AudioClip&> started;
};

}  // namespace Engine
