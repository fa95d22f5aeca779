/*
 * Keeps the scaled and unscaled clocks that the Time functions read. Advance moves both once a
 * frame and turns scaled time into whole physics steps, carrying the remainder over to the next
 * frame.
 */
#include "engine/async/time.h"

#include <algorithm>
#include <cmath>

#include "engine/async/frame_clock.h"
#include "engine/base/per_run.h"

namespace Engine {

int FrameClock::Advance(float realSeconds) {
    // A display at 60 Hz jitters around the step. Snapping to it gives exactly one step a frame, never 0 then 2.
    const bool onTheBeat = std::abs(realSeconds - Time::FixedDelta) < Time::FixedDelta / 5;
    unscaledDelta = onTheBeat ? Time::FixedDelta : std::clamp(realSeconds, 0.0f, Time::LongestFrame);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frame;

    // Counted in steps, not seconds. At scale 0.5 and 60 Hz each frame adds 0.5, so a step is due
    // every second frame.
    stepsOwed += delta / Time::FixedDelta;
    const int steps = static_cast<int>(stepsOwed);
    stepsOwed -= static_cast<float>(steps);
    return steps;
}

float Time::Delta() {
    const auto& clock = PerRun<FrameClock>();
    return clock.inFixedStep ? FixedDelta : clock.delta;
}

float Time::UnscaledDelta() {
    return PerRun<FrameClock>().unscaledDelta;
}
double Time::Now() {
    return PerRun<FrameClock>().now;
}
double Time::UnscaledNow() {
    return PerRun<FrameClock>().unscaledNow;
}
int Time::Frame() {
    return PerRun<FrameClock>().frame;
}
float Time::Scale() {
    return PerRun<FrameClock>().scale;
}
void Time::SetScale(float scale) {
    PerRun<FrameClock>().scale = std::clamp(scale, 0.0f, 5.0f);
}

}  // namespace Engine
