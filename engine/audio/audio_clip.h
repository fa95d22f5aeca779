#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A sound. Its samples are made only when a device is about to play it, off the main thread.
/// Copies of this value are the same clip; a default one is no clip.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    /// One channel, in -1..1.
    using Samples = std::vector<float>;

    AudioClip() = default;

    /// `make` may run on any thread, so it must use nothing but what it has captured.
    AudioClip(std::string name, float length, std::function<Samples()> make)
        : shared(std::make_shared<const Shared>(std::move(name), length, std::move(make))) {}

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string name() const { return shared ? shared->name : ""; }

    /// Seconds.
    float length() const { return shared ? shared->length : 0; }

    Samples MakeSamples() const { return shared ? shared->make() : Samples{}; }

private:
    struct Shared {
        std::string name;
        float length;
        std::function<Samples()> make;
    };

    std::shared_ptr<const Shared> shared;
};

}  // namespace Engine
