#pragma once

#include <chrono>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "tools/playtest/playtest.h"

namespace Playtest {

/// Measures a stretch of frames, whichever commands run them.
class Benchmark {
public:
    explicit Benchmark(bool draws) : draws(draws) {}

    /// Runs one frame, and draws it if given a renderer.
    void Measure(Runtime& runtime, Renderer* renderer);

    /// Adds the figures to a command's answer.
    void Report(nlohmann::ordered_json& answer) const;

    const bool draws;

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    std::vector<double> costs;  // of each frame on the main thread, in milliseconds
    Milliseconds onAllThreads{}, elapsed{}, longest{};
    FrameStats busiest;
};

}  // namespace Playtest
