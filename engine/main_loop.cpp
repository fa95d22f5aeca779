#include "engine/main_loop.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

/// Keeps frames to the target rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one.
    float WaitForFrame() {
        // Counting from when a frame was due, not from when the sleep ended, keeps the system's jitter out of the game.
        const auto period = std::chrono::nanoseconds(std::nano::den / Application::TargetFrameRate());
        const auto due = std::max(lastDue + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
        return std::chrono::duration<float>(due - std::exchange(lastDue, due)).count();
    }

private:
    std::chrono::steady_clock::time_point lastDue = std::chrono::steady_clock::now();
};

void RunFrames(Window& window, Runtime& runtime) {
    Renderer renderer;
    FramePacer pacer;
    while (!Application::HasQuit()) {
        const float seconds = pacer.WaitForFrame();
        window.PumpEvents();
        runtime.RunFrame(seconds);
        if (Faults::Fatal() || Application::HasQuit()) return;
        if (Application::IsSuspended()) {
            window.WaitForEvent();
            pacer = {};
        } else {
            renderer.DrawFrame();
            window.Present();
        }
    }
}

}  // namespace

int RunGame(const GameSettings& settings) {
    try {
        Window window({.title = settings.title});
        Runtime runtime;
        Store::Open(UserFolder(settings.saveFolder) + "save.db");
        Clock::UseDevice();
        Region::UseDevice();
        SeedRandom(std::random_device()());
        Audio::OpenDevice();
        window.PumpEvents();

        settings.launch();
        RunFrames(window, runtime);
        if (!Faults::Fatal()) return 0;

        // The fault has been printed. The quit handlers are not trusted with a game that is half set up.
        Store::Flush();
    } catch (const std::exception& error) {
        Log::Always("{}", error.what());
    }
    return 1;
}

}  // namespace Engine
