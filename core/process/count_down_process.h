#pragma once

#include "core/process/process.h"

namespace TessarGame::Core::Runtime::Process {

/// Counts down by one a second, at most one step a pass. Time spent paused is taken off on resuming.
class CountDownProcess : public Process {
public:
    /// Hears the start number and every step.
    Callback<int> TimeUpdateCallback;

    explicit CountDownProcess(int startNumber = 0, int endNumber = 0)
        : startNumber(startNumber), endNumber(endNumber) {}
    void SetInfo(int start, int end);

    int Current() const { return current; }

    void OnBegin() override;
    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnTerminate() override { current = endNumber; }

protected:
    virtual void TimedUpdate() { TimeUpdateCallback(current); }

private:
    int startNumber;
    int endNumber;
    int current = 0;
    float timer = 0;
    std::int64_t startPauseTime = 0;  // seconds of the unbiased clock; 0: never paused
};

/// A countdown that loses no time to a pause.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool paused) override { isPause = paused; }

private:
    bool isPause = false;
};

}  // namespace TessarGame::Core::Runtime::Process
