#pragma once

#include "core/process/process.h"
#include "engine/ui/graphic.h"

namespace TessarGame::Core::Runtime::Process {

/// Runs for a fixed time. `TimeUpdated` comes on every pass, and exactly once for the end.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    float TimePortion() const { return duration > 0 ? t / duration : 1; }

    void Update(float dt) override;
    void OnTerminate() override;

protected:
    virtual void TimeUpdated() {}

    float t = 0;
    float duration;
};

class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), difference(endValue - startValue) {}

    float CurrentValue() const { return startValue + difference * TimePortion(); }

private:
    float startValue;
    float difference;
};

/// Drives a graphic's alpha, from `From` to the opposite unless told otherwise.
template <int From>
class FadeProcess : public InterpolateProcess {
public:
    FadeProcess(float duration, Graphic& graphic, bool fromCurrentAlpha = false)
        : FadeProcess(duration, graphic, 1.0f - From, fromCurrentAlpha) {}

    FadeProcess(float duration, Graphic& graphic, float endAlpha, bool fromCurrentAlpha = false)
        : FadeProcess(duration, graphic, fromCurrentAlpha ? graphic.alpha() : From, endAlpha) {}

    FadeProcess(float duration, Graphic& graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic) {}

private:
    void TimeUpdated() override { graphic->SetAlpha(CurrentValue()); }

    Ref<Graphic> graphic;
};

// Named for the scene behind a curtain: fading in takes the graphic away.
using FadeInProcess = FadeProcess<1>;
using FadeOutProcess = FadeProcess<0>;

}  // namespace TessarGame::Core::Runtime::Process
