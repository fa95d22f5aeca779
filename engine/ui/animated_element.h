#pragma once

#include "engine/ui/canvas.h"

namespace Engine {

/// How an element looks when it is away, and how it travels between that and its place. Times are real seconds.
struct Transition {
    bool enabled = true;
    float delay = 0;
    float duration = 0.2f;
    Ease ease = Ease::OutQuad;
    Vec2 offset{0};  // units
    float roll = 0;  // degrees
    float scale = 1;
    float alpha = 0;

    static Transition None() { return {.enabled = false}; }
    static Transition Instant() { return {.duration = 0}; }
    static Transition Fade(float duration = 0.2f) { return {.duration = duration}; }
    static Transition PopIn() { return {.duration = 0.28f, .ease = Ease::OutBack, .scale = 0.7f}; }
    static Transition PopOut() { return {.duration = 0.14f, .ease = Ease::InQuad, .scale = 0.85f}; }
    static Transition Slide(Vec2 offset, float duration = 0.25f) {
        return {.duration = duration, .ease = Ease::OutCubic, .offset = offset};
    }
};

/// A part of the interface that comes and goes with an animation, in real time. It counts as visible from its
/// creation until it is first hidden. A class that overrides `OnWake` calls this one's first.
class AnimatedElement : public Component {
public:
    Transition inAnimation = Transition::Fade();
    Transition outAnimation = Transition::Fade();
    bool disableWhenHidden = false;  // hiding also deactivates the object
    bool dontDisableCanvasWhenHidden = false;
    bool takesTouches = true;     // off: showing leaves the canvas's hit-testing off
    float disableBuffer = 0.05f;  // real seconds between the end of the animation and the deactivation

    /// Changes at once on `Show` and `Hide`, before the animation.
    bool isVisible = true;

    /// Both pairs are timed by the in-animation: its delay, and its delay and duration.
    Signal<> onInAnimationsStart, onInAnimationsFinish;
    Signal<> onOutAnimationsStart, onOutAnimationsFinish;

    /// Does not activate an inactive object.
    virtual void Show(bool instantAction);
    virtual void Hide(bool instantAction, bool shouldDisable);
    void Hide(bool instantAction) { Hide(instantAction, disableWhenHidden); }

    /// Activates the object, then shows it.
    void ShowUiElement(bool instantAction = false);

    /// Its own canvas, added when the object has none.
    Canvas& canvas() const;

    /// For the frame loop. An animation runs to its end even if its object is deactivated on the way.
    static void AdvanceAll(float realSeconds);

protected:
    void OnWake() override;
    void OnStart() override {}

private:
    /// What a show or a hide still has to do.
    struct Journey {
        float elapsed = 0;
        float rested = 0;  // seconds since the movement ended
        bool moving = false;
        bool owesStart = false;
        bool owesFinish = false;
        bool owesClosing = false;
        bool deactivates = false;
    };

    void Begin(const Journey& next);
    bool IsTravelling() const;
    void Advance(float seconds);
    void Pose(float progress);
    void Close();

    Journey journey;
    int journeyCount = 0;
};

}  // namespace Engine
