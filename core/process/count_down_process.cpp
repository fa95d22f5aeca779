/*
 * Counts down in whole steps as frame time adds up, and terminates on reaching the end number.
 * Pauses are measured by the clock, since frame time does not tell how long they lasted.
 */
#include "core/process/count_down_process.h"

#include "core/utils/time_utils.h"
#include "engine/platform/build_kind.h"

namespace TessarGame::Core::Runtime::Process {

void CountDownProcess::SetInfo(int start, int end) {
    startNumber = start;
    endNumber = end;
}

void CountDownProcess::OnBegin() {
    timer = 0;
    startPauseTime = 0;
    current = startNumber;
    TimeUpdateCallback(current);
}

void CountDownProcess::Update(float dt) {
    timer += dt;
    if (timer < 1) return;
    --current;
    TimedUpdate();
    if (current > endNumber) {
        // What is over a second is dropped: a pass of 1.4 s takes off one and the next step needs
        // a full second again.
        timer = 0;
    } else {
        Terminate();
    }
}

void CountDownProcess::Pause(bool isPause) {
    const std::int64_t now = Utils::TimeUtils::ConvertToTimeInSecondLong(Clock::UnbiasedNow());
    if (isPause) {
        startPauseTime = now;
    } else if (startPauseTime > 0) {
        // From 10 with an end of 0, a pause of 4 s leaves 6, and one of 15 s stops at 0 instead of
        // going to -5.
        current = static_cast<int>(std::max<std::int64_t>(current - (now - startPauseTime), endNumber));
        if (current == endNumber) Terminate();
    }
}

void CountDownProcessPause::Update(float dt) {
    if (!(IsIosBuild && isPause)) CountDownProcess::Update(dt);
}

}  // namespace TessarGame::Core::Runtime::Process
