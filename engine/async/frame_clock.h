#pragma once

namespace Engine {

/// The state behind `Time`. Only the frame loop writes it.
struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int frame = 0;
    bool inFixedStep = false;

    /// Begins a frame and returns how many physics steps are due in it.
    int Advance(float realSeconds);

private:
    float stepsOwed = 0;
};

}  // namespace Engine
