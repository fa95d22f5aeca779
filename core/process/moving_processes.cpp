/*
 * Moves a value or a transform at a speed until it arrives. One way adds a signed step to the
 * current value on each pass; the other works out the position afresh from the total time since
 * SetInfo.
 */
#include "core/process/moving_processes.h"

namespace TessarGame::Core::Runtime::Process {
namespace {
constexpr float CloseEnough = 0.2f;  // metres
}

void LinearInterpolateProcess::Update(float dt) {
    const float remaining = end - Current;
    // OnTerminate then closes the small gap that is left. Returning here also keeps a zero out of
    // the division below.
    if (std::abs(remaining) <= epsilon) return Terminate();
    // A long step stops at the end: beyond it the value would run away for ever.
    const float step = speed * dt;
    // The signs cancel, so one test serves both directions: with -3 remaining and a step of -5 the
    // ratio is about 1.67, and the value lands on the end.
    Current = step / remaining >= 1 ? end : Current + step;
    TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate() {
    Current = end;
    TimedUpdate();
}

TransformMoveXProcess::TransformMoveXProcess(Transform& transform, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, CloseEnough), transform(transform), curPos(transform.position()) {}

void TransformMoveXProcess::SetInfo(float newStart, float newEnd) {
    Current = newStart;
    end = newEnd;
    // Taking the absolute value first makes repeated calls harmless: from 5 to 2, a speed of 3 or
    // -3 becomes -3.
    speed = newStart > newEnd ? -std::abs(speed) : std::abs(speed);
}

void TranformInterpolateProcess::SetInfo(Transform& transform, Vec3 startPosition, Vec3 endPosition,
                                         float metresPerSecond) {
    movetransform = transform;
    startPos = startPosition;
    endPos = endPosition;
    speed = metresPerSecond;
    timer = 0;
}

void TranformInterpolateProcess::Update(float dt) {
    timer += dt;
    const float journeyLength = Distance(startPos, endPos);
    // Over 10 m at 2 m/s, 1.5 s gives 0.3. Equal points count as arrived, which avoids dividing by
    // zero.
    const float fracJourney = journeyLength > 0 ? timer * speed / journeyLength : 1;
    movetransform->SetPosition(Lerp(startPos, endPos, fracJourney));
    if (fracJourney >= 1) Terminate();
}

}  // namespace TessarGame::Core::Runtime::Process
