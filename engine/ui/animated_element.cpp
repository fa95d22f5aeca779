/*
 * Plays the show and hide animations of interface parts. Show and Hide flip isVisible and hand
 * Begin a fresh journey, which says what is still owed: a start signal, a finish signal, a
 * closing. Begin enlists the element in a list kept per run, and AdvanceAll walks that list so
 * that Advance can move the pose and settle each debt when its time comes. An element that neither
 * moves nor owes anything leaves the list.
 */
#include "engine/ui/animated_element.h"

#include "engine/platform/log.h"
#include "engine/ui/rect_tree.h"

namespace Engine {
namespace {

struct Travellers {
    std::vector<Ref<AnimatedElement>> all;
};

}  // namespace

Canvas& AnimatedElement::canvas() const {
    const Ref<Canvas> found = object().Find<Canvas>();
    return found ? *found : object().Add<Canvas>();
}

void AnimatedElement::OnWake() {
    canvas();
}

void AnimatedElement::Show(bool instantAction) {
    if (!inAnimation.enabled) {
        Log::Warning(
            "[UI] [{}] You are trying to SHOW the  UIElement, but you didn't enable any IN animations. To fix this "
            "warning you should enable at least one IN animation.",
            object().name());
        return;
    }
    // Elements count as visible from the start, so a Show before the first Hide ends here and
    // raises no signals.
    if (std::exchange(isVisible, true)) return;
    canvas().SetEnabled(true);
    canvas().takesTouches = takesTouches;
    Begin({.moving = !instantAction && inAnimation.delay + inAnimation.duration > 0,
           .owesStart = true,
           .owesFinish = true});
}

void AnimatedElement::Hide(bool instantAction, bool shouldDisable) {
    if (!outAnimation.enabled) {
        Log::Warning(
            "[UI] [{}] You are trying to HIDE the UIElement, but you didn't enable any OUT animations. To fix this "
            "warning you should enable at least one OUT animation.",
            object().name());
        return;
    }
    if (!std::exchange(isVisible, false)) return;
    Begin({.moving = !instantAction && outAnimation.delay + outAnimation.duration > 0,
           .owesStart = !instantAction,
           .owesFinish = !instantAction,
           .owesClosing = true,
           .deactivates = shouldDisable});
    // A hide that neither moves nor deactivates closes at once. One that deactivates leaves the
    // closing to Advance, which waits for disableBuffer first.
    if (!journey.moving && !shouldDisable) Close();
    if (instantAction) {
        onOutAnimationsStart();
        onOutAnimationsFinish();
    }
}

void AnimatedElement::ShowUiElement(bool instantAction) {
    object().SetActive(true);
    Show(instantAction);
}

void AnimatedElement::Begin(const Journey& next) {
    auto& travellers = PerRun<Travellers>().all;
    // Listed twice, an element would advance twice in a frame.
    if (std::ranges::find(travellers, Ref(this)) == travellers.end()) travellers.emplace_back(this);
    journey = next;
    // Tells Advance, when a listener returns, that its journey has been replaced.
    ++journeyCount;
    Pose(journey.moving ? 0 : 1);
}

bool AnimatedElement::IsTravelling() const {
    return journey.moving || journey.owesStart || journey.owesFinish || journey.owesClosing;
}

void AnimatedElement::AdvanceAll(float realSeconds) {
    auto& travellers = PerRun<Travellers>().all;
    // Those that a listener sets off now begin to move in the next frame.
    for (std::size_t i = 0, count = travellers.size(); i < count; ++i) {
        // Copied, and reached by index, because a listener may add to the list and move its
        // storage.
        const Ref<AnimatedElement> element = travellers[i];
        if (element && RectTree::IsReachable(element->object())) element->Advance(realSeconds);
    }
    std::erase_if(travellers, [](const auto& element) { return !element || !element->IsTravelling(); });
}

void AnimatedElement::Advance(float seconds) {
    journey.elapsed += seconds;
    if (journey.moving) {
        const Transition& way = isVisible ? inAnimation : outAnimation;
        const float end = way.delay + way.duration;
        journey.moving = journey.elapsed < end;
        // With a delay of 0.1 and a duration of 0.2, an elapsed time of 0.2 gives a progress of
        // 0.5.
        Pose(journey.moving ? InverseLerp(way.delay, end, journey.elapsed) : 1);
    } else if (journey.owesClosing) {
        journey.rested += seconds;
    }

    // Each step may destroy the element or send it the other way.
    const auto isDue = [this, self = Ref(this), count = journeyCount](bool& owed, bool reached) {
        // The order matters: a destroyed element or a newer journey must end the test before the
        // debt is touched. The exchange clears the debt before the listener runs, so each is
        // settled once.
        return self && journeyCount == count && reached && std::exchange(owed, false);
    };
    if (isDue(journey.owesStart, journey.elapsed >= inAnimation.delay)) {
        (isVisible ? onInAnimationsStart : onOutAnimationsStart)();
    }
    if (isDue(journey.owesFinish, journey.elapsed >= inAnimation.delay + inAnimation.duration)) {
        (isVisible ? onInAnimationsFinish : onOutAnimationsFinish)();
    }
    // The frame that ends the movement does not count as rest. With a buffer of 0.05 and frames of
    // 0.02 seconds, the deactivation comes in the third frame after it.
    if (isDue(journey.owesClosing, !journey.moving && (!journey.deactivates || journey.rested >= disableBuffer)))
        Close();
}

void AnimatedElement::Pose(float progress) {
    const Transition& way = isVisible ? inAnimation : outAnimation;
    const float eased = Eased(way.ease, progress);
    // 0 is in place, 1 is fully away. An ease that overshoots makes this negative: at -0.1 a scale
    // of 0.7 becomes 1.03, which gives PopIn its bounce.
    const float away = isVisible ? 1 - eased : eased;
    RectTree::Parts(canvas().rect()).effect = {way.offset * away, way.roll * away, LerpUnclamped(1.0f, way.scale, away),
                                               Lerp(1.0f, way.alpha, away)};
}

void AnimatedElement::Close() {
    journey.owesClosing = false;
    if (!dontDisableCanvasWhenHidden) {
        canvas().SetEnabled(false);
        canvas().takesTouches = false;
    }
    if (journey.deactivates) object().SetActive(false);
}

}  // namespace Engine
