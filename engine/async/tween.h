#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/base/callback.h"
#include "engine/math/ease.h"

namespace Engine {

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo, Incremental };

/// A change over time, such as those in tweens.h. It belongs to its target and is killed with it; deactivation does
/// not stop it. It begins with the next tween pass, and reads its starting value then.
///
/// This is only a handle: dropping it leaves the tween running, and all operations are harmless on one that is over.
class Tween {
public:
    /// Called with the eased progress, 0 at the start and 1 at the end.
    using Apply = std::function<void(float)>;

    static constexpr int Forever = -1;

    Tween() = default;

    /// `begin` runs once, after any delay, and returns what applies the progress.
    Tween(const Owner& target, float duration, std::function<Apply()> begin);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Goes on whatever the time scale.
    Tween Unscaled() const;

    /// Runs when the tween reaches its end or is completed, not when it is killed.
    Tween OnComplete(Callback<> callback) const;

    template <class Self, class Action>
    Tween OnComplete(Self* owner, Action action) const {
        return OnComplete({owner, std::move(action)});
    }

    /// Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;

    /// Stops where it is.
    void Kill() const;

    /// Jumps to the end. One that loops for ever is killed.
    void Complete() const;

protected:
    friend class Sequence;
    std::shared_ptr<Detail::TweenState> state;
};

/// Tweens on one timeline. Each is handed over before it has begun, and loops a finite number of times.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    /// `action` belongs to the sequence's target.
    Sequence AppendCallback(std::function<void()> action) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
};

/// Waits until the tween has finished or was killed.
inline Until operator co_await(Tween tween) {
    return Until([tween] { return !tween.IsActive(); });
}

/// Delayed calls are not among a target's tweens: these two leave them alone.
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);

namespace Tweens {

/// For the frame loop: advances tweens and delayed calls in the order in which they were made.
void Advance();
int Count();

}  // namespace Tweens
}  // namespace Engine
