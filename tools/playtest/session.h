#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "tools/playtest/benchmark.h"
#include "tools/playtest/playtest.h"

namespace Playtest {

struct SessionSettings {
    std::string storeFile;  // empty: a store in memory
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};
    std::function<void()> launch;
};

/// The game under test, on virtual time.
class Session {
public:
    explicit Session(SessionSettings settings);

    void Launch();
    bool HasLaunched() const { return launched; }
    void Quit();

    /// Quits, lets that many seconds pass, and launches a new run on the same store.
    void Restart(double secondsAway);

    /// All of these fail as soon as the game reports a fault.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Runs until the condition holds, which it may do already. False when the seconds ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);
    void FailOnFaults();

    /// Seconds of all the frames so far.
    double time() const { return frames / 60.0; }
    std::uint64_t seed() const { return settings.seed; }

    /// Sets something that lies outside the game, such as the network, and sets it again after every restart.
    void SetCondition(const std::string& name, std::function<void()> apply);

    /// Made on first use, so that a script that draws nothing needs no GL.
    Renderer& renderer();

    /// While there is one, it measures every frame.
    std::optional<Benchmark> benchmark;

    /// While there is one, it is heard after every frame, and what it throws fails the command that runs frames.
    std::function<void()> watch;

private:
    void BeginRun();

    SessionSettings settings;
    std::map<std::string, std::function<void()>> conditions;
    std::int64_t frames = 0;
    bool launched = false;

    // In the order in which they need each other.
    std::optional<Window> window;
    std::optional<Runtime> runtime;
    std::optional<Renderer> drawing;
};

}  // namespace Playtest
