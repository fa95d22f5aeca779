/*
 * Tells the time from one of two sources: the device, or a virtual clock made of a fixed start,
 * the time passed and any shift by hand. State kept per run picks the source, which is virtual
 * until UseDevice is called.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/base/per_run.h"

namespace Engine::Clock {
namespace {

using namespace std::chrono;

constexpr UtcTime VirtualStart = sys_days{2025y / January / 6} + 12h;

struct State {
    bool device = false;
    UtcTime bootedAt;  // by the device's clock as it was when the run began
    duration<double> passed{};
    seconds putForward{};
};

/// Unlike the steady clock, the time since boot goes on while the device sleeps.
UtcTime DeviceBootTime() {
    timespec up{};
    clock_gettime(CLOCK_BOOTTIME, &up);
    // This moves only when the wall clock is reset. After 100 seconds up at 12:00:00 it is
    // 11:58:20; with the clock put an hour ahead it is 12:58:20, and UnbiasedOffset gives 3600
    // seconds.
    return floor<milliseconds>(system_clock::now() - seconds(up.tv_sec) - nanoseconds(up.tv_nsec));
}

}  // namespace

UtcTime UtcNow() {
    const auto& state = PerRun<State>();
    if (state.device) return floor<milliseconds>(system_clock::now());
    // Rounded from the running sum, not frame by frame, so fractions of a millisecond are not
    // lost.
    return VirtualStart + round<milliseconds>(state.passed) + state.putForward;
}

LocalTime LocalNow() {
    return LocalTime(UtcNow().time_since_epoch() + ZoneOffset());
}

seconds ZoneOffset() {
    if (!PerRun<State>().device) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

seconds UnbiasedOffset() {
    const auto& state = PerRun<State>();
    // Whole seconds hide the small jitter between the two clock readings in DeviceBootTime.
    return state.device ? round<seconds>(DeviceBootTime() - state.bootedAt) : state.putForward;
}

LocalTime UnbiasedNow() {
    return LocalNow() - UnbiasedOffset();
}

void UseDevice() {
    // Replaces the whole state, so time passed or put forward on the virtual clock is dropped.
    PerRun<State>() = {.device = true, .bootedAt = DeviceBootTime()};
}

void Pass(double seconds) {
    PerRun<State>().passed += duration<double>(seconds);
}

void PutForward(seconds by) {
    PerRun<State>().putForward += by;
}

}  // namespace Engine::Clock
