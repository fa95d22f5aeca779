/*
 * Applies changes of alpha, position or scale over a set time, after an optional delay. Each
 * SetInfo stores its targets and hands the timing to SetTiming, so it has to come before the
 * launch. The timed base then calls TimeUpdated, where each class turns the share of time into a
 * value and writes it out.
 */
#include "core/process/delayed_processes.h"

#include "engine/render/world_sprite.h"

namespace TessarGame::Core::Runtime::Process {

void DelayedProcess::SetTiming(float newDuration, float newDelay, Callback<> onCompleted) {
    duration = newDuration;
    delay = newDelay;
    isDelaying = delay > 0;
    onCompletedAction = std::move(onCompleted);
    // Follow-ups must therefore be attached after SetInfo, or they are lost.
    Attached.clear();
}

void DelayedProcess::Update(float dt) {
    if (!isDelaying) return TimedProcess::Update(dt);
    // The same t measures the delay and then the run, so it goes back to 0 in between. With a
    // delay of 0.5 and passes of 0.3, the delay ends at 0.6 and the run starts from 0 on the next
    // pass.
    t += dt;
    if (t < delay) return;
    t = 0;
    isDelaying = false;
}

void DelayedProcess::OnTerminate() {
    TimedProcess::OnTerminate();
    // Tested after the base call, because its last TimeUpdated may have cancelled the process on
    // finding its target gone.
    if (State != ProcessState::CANCELLED) onCompletedAction();
}

void SpriteFadeProcess::SetInfo(WorldSprite& sprite, float alpha, float duration, float delay, Callback<> onCompleted) {
    spriteRenderer = sprite;
    // Read here and not when the delay ends, so the fade starts from this alpha even if the sprite
    // changes meanwhile.
    fromAlpha = sprite.color().a;
    toAlpha = alpha;
    SetTiming(duration, delay, std::move(onCompleted));
}

void SpriteFadeProcess::TimeUpdated() {
    if (!spriteRenderer) return Cancel();
    spriteRenderer->SetColor(Colors::White.WithAlpha(Lerp(fromAlpha, toAlpha, TimePortion())));
}

void Vector3InterpolateProcess::SetInfo(Vec3 from, Vec3 to, float duration, float delay, EaseCurve ease,
                                        Callback<> onCompleted) {
    fromVector3 = from;
    toVector3 = to;
    easeCurve = std::move(ease);
    SetTiming(duration, delay, std::move(onCompleted));
}

void Vector3InterpolateProcess::TimeUpdated() {
    // Unclamped, so that a curve may overshoot: from 0 to 10, an eased share of 1.1 gives 11.
    curVector3 = LerpUnclamped(fromVector3, toVector3, easeCurve ? easeCurve(TimePortion()) : TimePortion());
}

void TransformInterpolateProcess::SetInfo(Transform& target, Vec3 from, Vec3 to, float duration, bool inWorld,
                                          float delay, EaseCurve ease, Callback<> onCompleted) {
    Vector3InterpolateProcess::SetInfo(from, to, duration, delay, std::move(ease), std::move(onCompleted));
    transform = target;
    isWorldInterpolate = inWorld;
}

void TransformInterpolateProcess::TimeUpdated() {
    Vector3InterpolateProcess::TimeUpdated();
    isWorldInterpolate ? transform->SetPosition(curVector3) : transform->SetLocalPosition(curVector3);
}

void TransformScaleProcess::SetInfo(Transform& target, Vec3 fromScale, Vec3 toScale, float duration, float delay,
                                    EaseCurve ease, Callback<> onCompleted) {
    Vector3InterpolateProcess::SetInfo(fromScale, toScale, duration, delay, std::move(ease), std::move(onCompleted));
    transform = target;
}

void TransformScaleProcess::TimeUpdated() {
    Vector3InterpolateProcess::TimeUpdated();
    transform ? transform->SetLocalScale(curVector3) : Cancel();
}

}  // namespace TessarGame::Core::Runtime::Process
