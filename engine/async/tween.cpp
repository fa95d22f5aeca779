/*
 * Plays values, delayed calls and sequences over time, all as TweenState. A Tween handle shares
 * its state with the running list, and Tweens::Advance moves each listed state on through PlayTo,
 * which seeks to a time and finishes at the end. A sequence owns its steps: Insert takes a tween
 * out of the list's care, and the sequence then seeks it by its own position, forwards or
 * backwards. Faults in a step therefore surface in the sequence's PlayTo and end the sequence as a
 * whole.
 */
#include "engine/async/tween.h"

#include <ranges>
#include <vector>

#include "engine/async/time.h"
#include "engine/base/per_run.h"
#include "engine/math/math.h"

namespace Engine {

struct Detail::TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
        bool finished = false;
    };

    Lifetime target;
    const std::type_info* culprit = nullptr;
    float duration = 0;  // of one loop
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool over = false;
    bool inSequence = false;
    bool isDelayedCall = false;
    int firstFrame = Time::Frame();

    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    std::function<void()> action;  // belongs to the target; runs at the end
    Callback<> onComplete;
    std::vector<Step> steps;
    float lastAppend = 0;

    double elapsed = 0;
    int loop = 0;
    float position = 0;  // within the loop

    bool IsActive() const { return !over && !target.IsOver(); }
    float Length() const { return loops < 0 ? Infinity : delay + duration * static_cast<float>(loops); }

    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time) {
        elapsed = time;
        // During the delay nothing is shown and `begin` is not run. A tween that has already begun
        // passes through, so that a sequence stepping back can return it to its start.
        if (time < delay && !apply && position == 0) return;
        const bool atEnd = time >= Length() || duration <= 0;
        const double played = std::max(0.0, time - delay);
        // With delay 1, duration 2 and 3 loops, time 4 is 3 s played: loop 1, 1 s into it. At time
        // 7 the end is held as loop 2, 2 s into it, instead of the start of a fourth loop.
        const int nextLoop = atEnd ? std::max(loops - 1, 0) : static_cast<int>(played / duration);
        const float into = atEnd ? duration : static_cast<float>(played - static_cast<double>(nextLoop) * duration);

        if (nextLoop > loop && !steps.empty()) {
            // Plays out the rest of the old loop first, so that steps near its end are not skipped
            // when a frame crosses the boundary.
            PoseSteps(IsBackwards() ? 0 : duration);
            // Below 0, not to 0: a callback at time 0 has no length, and StepBack resets a step
            // only if the new position is before its end.
            if (loopType != LoopType::Yoyo) PoseSteps(-1);
        }
        // Changed only now, because the posing above needs the direction of the old loop, and
        // IsBackwards below that of the new one.
        loop = nextLoop;
        const float at = IsBackwards() ? duration - into : into;
        steps.empty() ? PoseValue(duration > 0 ? at / duration : 1) : PoseSteps(at);
    }

    void Finish() {
        if (action && !target.IsOver()) action();
        onComplete();
    }

    /// Seeks a tween that stands on its own, and ends it at its end or on a fault.
    void PlayTo(double time) {
        constexpr double Slack = 1e-5;  // frame times are sums of floats
        const bool atEnd = time >= Length() - Slack;
        try {
            Seek(atEnd ? Length() : time);
            // `over` is set before Finish, so a callback that completes this same tween does not
            // run it again. If the tween was killed during Seek, the exchange yields true and
            // Finish is left out.
            if (atEnd && !std::exchange(over, true)) Finish();
        } catch (...) {
            Faults::ReportCurrent(*culprit);
            over = true;
        }
    }

private:
    bool IsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void PoseValue(float fraction) {
        // Emptied as it is called, so the starting value is read once and later loops reuse the
        // same `apply`.
        if (begin) apply = std::exchange(begin, {})();
        // An incremental tween continues from where the last loop ended: in loop 2, an eased 0.25
        // is applied as 2.25.
        if (apply) apply(Eased(ease, fraction) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0));
    }

    void PoseSteps(float at) {
        const float from = std::exchange(position, at);
        // An equal position counts as forward; otherwise a callback at time 0 would be missed by
        // the first seek to 0.
        at >= from ? StepForward(at) : StepBack(from, at);
    }

    void StepForward(float at) {
        // By index, and from a copy: a step's callback may add to this very sequence.
        for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
            const auto [start, tween, wasFinished] = steps[i];
            if (wasFinished || at < start || !tween->IsActive()) continue;
            // Stored before any callback can run. A step from 1 with length 2 is sought to 1.5 at
            // 2.5, and at 3.5 to its end, 2, and finished. It is marked here and not as `over`, so
            // that another loop can play it again.
            const bool finished = steps[i].finished = at >= start + tween->Length();
            tween->Seek(finished ? tween->Length() : at - start);
            if (finished) tween->Finish();
        }
    }

    void StepBack(float from, float at) {
        // Last step first, so that where steps change the same property the earliest one has the
        // final word. Going from 5 to 2, a step over 3..4 returns to its start and one over 1..3
        // is sought to 1. Finish is not called, so callbacks stay silent on the way back.
        for (Step& step : steps | std::views::reverse) {
            if (from < step.start || at >= step.start + step.tween->Length() || !step.tween->IsActive()) continue;
            step.finished = false;
            step.tween->Seek(std::max(0.0f, at - step.start));
        }
    }
};

namespace {

using Detail::TweenState;

struct Running {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

template <class Action>
void ForTweensOf(const Owner& target, Action action) {
    const auto& tweens = PerRun<Running>().tweens;
    // The count is taken beforehand and access is by index, since completing a tween may run a
    // callback that makes new ones. Those are left alone.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.target == target.lifetime() && !tween.inSequence && !tween.isDelayedCall) action(tween);
    }
}

void CompleteState(TweenState& tween) {
    // An endless tween has no end to seek to, so it is merely marked as over.
    if (tween.IsActive() && tween.loops >= 0) tween.PlayTo(tween.Length());
    tween.over = true;
}

/// A tween that shows nothing and calls `action` at its end.
struct Call : Tween {
    Call(const Owner& target, float seconds, std::function<void()> action) : Tween(target, seconds, {}) {
        state->action = std::move(action);
        // Delayed calls count unscaled time, so they still arrive while the time scale is 0.
        state->unscaled = true;
        state->isDelayedCall = true;
    }
};

}  // namespace

Tween::Tween(const Owner& target, float duration, std::function<Apply()> begin)
    : state(std::make_shared<TweenState>()) {
    state->target = target.lifetime();
    state->culprit = &typeid(target);
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    PerRun<Running>().tweens.push_back(state);
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (state) state->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}
bool Tween::IsPlaying() const {
    return IsActive() && !state->paused;
}

void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Play() const {
    if (state) state->paused = false;
}

void Tween::Kill() const {
    if (state) state->over = true;
}

void Tween::Complete() const {
    // The copy keeps the state alive if a callback destroys this handle.
    if (const auto kept = state) CompleteState(*kept);
}

Sequence::Sequence(const Owner& target) : Tween(target, 0, {}) {}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (!tween.state) return *this;
    tween.state->inSequence = true;
    state->steps.push_back({time, tween.state});
    // The length is read here, once: delay, loops and duration of the step must be set before it
    // is inserted. A step of length 2 at time 2 stretches a sequence of 3 to 4.
    state->duration = std::max(state->duration, time + tween.state->Length());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Remembers the start for Join. After appending 1 s and then 2 s, a joined tween of 3 s also
    // starts at 1, and the next append starts at 4.
    return Insert(state->lastAppend = state->duration, tween);
}
Sequence Sequence::Join(const Tween& tween) const {
    return Insert(state->lastAppend, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    state->lastAppend = state->duration;
    state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    Tween call;
    // Made by hand, not by the Tween constructor, so it never enters the running list. Its
    // duration of 0 makes it finish as soon as the sequence reaches it.
    call.state = std::make_shared<TweenState>();
    call.state->target = state->target;
    call.state->action = std::move(action);
    return Append(call);
}

Tween Owner::After(float seconds, std::function<void()> action) {
    return Call(*this, seconds, std::move(action));
}

void KillTweens(const Owner& target) {
    ForTweensOf(target, [](TweenState& tween) { tween.over = true; });
}

void CompleteTweens(const Owner& target) {
    ForTweensOf(target, CompleteState);
}

void Tweens::Advance() {
    auto& tweens = PerRun<Running>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.IsActive() || tween.paused || tween.inSequence) continue;
        // This frame's time had passed before the tween was made.
        const bool isNew = tween.firstFrame == Time::Frame();
        // A new tween is played with no time added, which shows its starting value; a delayed call
        // waits, so even one of 0 seconds does not run in the frame that made it.
        if (isNew && tween.isDelayedCall) continue;
        tween.PlayTo(tween.elapsed + (isNew ? 0 : tween.unscaled ? Time::UnscaledDelta() : Time::Delta()));
    }
    // Removal waits until the loop is over, which keeps the indices valid for callbacks that walk
    // the list.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
}

int Tweens::Count() {
    return static_cast<int>(PerRun<Running>().tweens.size());
}

}  // namespace Engine
