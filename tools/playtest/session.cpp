/*
 * Steps the game frame by frame and derives time from the frame count, at 60 a second. A restart
 * quits, replaces the runtime in BeginRun and launches again, while the window, the conditions and
 * the frame count carry over. Every frame passes through RunFrames, which turns faults into a
 * Failure.
 */
#include "tools/playtest/session.h"

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/store.h"
#include "engine/render/screen.h"
#include "tools/playtest/journal.h"

namespace Playtest {
namespace {

constexpr float LongestRun = 1e6f;  // seconds; keeps a count of frames within an int

int FramesIn(float seconds) {
    return RoundToInt(std::min(seconds, LongestRun) * 60.0);
}

void Restore(const Store::Values& values) {
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value)) Store::SetInt(key, *whole);
        if (const auto* number = std::get_if<float>(&value)) Store::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Store::SetText(key, *text);
    }
}

}  // namespace

Session::Session(SessionSettings settings) : settings(std::move(settings)) {
    BeginRun();
}

void Session::BeginRun() {
    // The renderer needs the runtime, so it goes first; renderer() makes another when asked.
    drawing.reset();
    runtime.emplace();
    launched = false;
    if (!settings.storeFile.empty()) Store::Open(settings.storeFile);
    SeedRandom(settings.seed);
    Screen::SetSize(settings.screenSize.x, settings.screenSize.y);
    PerRun<Journal>();
    for (const auto& [name, apply] : conditions) apply();
}

void Session::Launch() {
    // Restart calls back into Launch, so this ends only because BeginRun leaves a runtime that has
    // not quit.
    if (Application::HasQuit()) return Restart(0);
    if (std::exchange(launched, true)) throw Failure("the game is running already");
    Store::Flush();
    settings.launch();
    RunFrames();
}

void Session::Quit() {
    Application::Quit();
    Store::Flush();  // a script may still set keys after the game has quit
}

void Session::Restart(double secondsAway) {
    Quit();
    FailOnFaults();
    // Read after quitting, to include what the game stores on its way out, and before BeginRun
    // replaces the runtime.
    const Store::Values saved = Store::All();
    const Clock::UtcTime quitAt = Clock::UtcNow();

    BeginRun();
    if (settings.storeFile.empty()) Restore(saved);
    // Brings the new clock to quitAt plus secondsAway, wherever it starts: if it stands 90 s
    // before quitAt, an absence of 60 s passes 150 s.
    Clock::Pass(std::chrono::duration<double>(quitAt - Clock::UtcNow()).count() + secondsAway);
    Launch();
}

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        benchmark ? benchmark->Measure(*runtime, benchmark->draws ? &renderer() : nullptr) : runtime->RunFrame();
        ++frames;
        PerRun<Journal>().Collect();
        FailOnFaults();
        if (watch) watch();
    }
}

void Session::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: 0.05 s gives 3 frames and
    // up to 4 tests, 0 s a single test.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void Session::FailOnFaults() {
    if (const auto faults = Faults::Take(); !faults.empty()) throw Failure("fault: {}", faults.front());
    if (Faults::Fatal()) throw Failure("the game has ended: {}", *Faults::Fatal());
}

void Session::SetCondition(const std::string& name, std::function<void()> apply) {
    // Applied before it is kept, so one that throws is not repeated at restarts. Those run in
    // order of name, not of setting.
    apply();
    conditions[name] = std::move(apply);
}

Renderer& Session::renderer() {
    if (!window) window.emplace(WindowSettings{.size = settings.screenSize, .offscreen = true});
    if (!drawing) drawing.emplace();
    return *drawing;
}

}  // namespace Playtest
