/*
 * Turns each frame's touches into calls on interface listeners. Dispatch gives every touch to
 * Follow, which makes a Grip when the finger comes down, passes movement to Move and Hover, and
 * ends the Grip through Lift. The Grip keeps the listeners found at the press, so later calls
 * reach them wherever the finger goes. Grips, clock and last covering screen live in one State per
 * run.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_tree.h"
#include "engine/ui/scroll_view.h"

namespace Engine::Pointers {
namespace {

constexpr float WheelStep = 120;  // units a notch

/// A finger that is down, and who hears of it.
struct Grip {
    int fingerId;
    Vec2 pressPosition;
    Ref<Component> pressed;
    Ref<Component> dragged;
    Ref<Component> hovered;
    bool dragging = false;
};

struct State {
    std::vector<Grip> grips;
    Ref<Object> cover;
    double clock = 0;
    Signal<const Touch&> fingerUpdated;
};

// An empty reference is passed over. Whether the component is still enabled is not asked, so one
// that is switched off during a press still gets its up and exit.
template <class Listener>
void Tell(const Ref<Component>& who, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (Component* component = who.Get()) {
        Guarded(typeid(*component), [&] { (dynamic_cast<Listener&>(*component).*hook)(event); });
    }
}

// The front rectangle that stops fingers decides alone: when it is not interactable the answer is
// null, and nothing behind it is tried.
Ref<Object> AnsweringAt(Vec2 pixel) {
    const RectTree::Hit hit = RectTree::HitAt(RectTree::Overlay(), pixel);
    return hit.interactable ? hit.object : nullptr;
}

Grip TakeHold(const Touch& touch) {
    const Ref<Object> target = AnsweringAt(touch.position);
    return {touch.fingerId, touch.position, NearestListener<IPointerListener>(target),
            NearestListener<IDragListener>(target)};
}

void Move(Grip& grip, const PointerEvent& event) {
    if (!grip.dragged || !grip.dragged->IsActiveAndEnabled()) return;
    if (!grip.dragging) {
        // Measured straight from the press, in units: at 2 pixels a unit and a threshold of 18,
        // the drag begins at 36 pixels.
        const float travelled = Length(event.position - grip.pressPosition) / Canvas::PixelsPerUnit();
        if (travelled < grip.dragged.As<IDragListener>()->DragThreshold()) return;
        grip.dragging = true;
        // Only a listener on another object loses the press; one on the same object keeps it and
        // can still click. The exchange empties `pressed` first, so Lift sends no second up.
        if (grip.pressed && &grip.pressed->object() != &grip.dragged->object()) {
            Tell(std::exchange(grip.pressed, {}), &IPointerListener::OnPointerUp, event);
        }
        Tell(grip.dragged, &IDragListener::OnDragBegin, event);
    }
    Tell(grip.dragged, &IDragListener::OnDrag, event);
}

void Lift(const Grip& grip, const PointerEvent& event, bool cancelled) {
    // Looked up before the up is sent, as that handler may change what lies under the finger.
    const bool clicks =
        !cancelled && grip.pressed && NearestListener<IPointerListener>(AnsweringAt(event.position)) == grip.pressed;
    Tell(grip.pressed, &IPointerListener::OnPointerUp, event);
    if (clicks) Tell(grip.pressed, &IPointerListener::OnPointerClick, event);
    if (grip.dragging) Tell(grip.dragged, &IDragListener::OnDragEnd, event);
}

/// Tells the listeners that the finger leaves and enters, when it is now over another one.
void Hover(Grip& grip, const Ref<Component>& now, const PointerEvent& event) {
    if (grip.hovered == now) return;
    Tell(std::exchange(grip.hovered, now), &IPointerListener::OnPointerExit, event);
    Tell(now, &IPointerListener::OnPointerEnter, event);
}

void Follow(std::vector<Grip>& grips, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) grips.push_back(TakeHold(touch));
    const auto grip = std::ranges::find(grips, touch.fingerId, &Grip::fingerId);
    if (grip == grips.end()) return;

    const PointerEvent event{touch.fingerId, touch.position, touch.delta, grip->pressPosition};
    if (touch.phase == TouchPhase::Began) {
        Hover(*grip, grip->pressed, event);
        Tell(grip->dragged, &IDragListener::OnGrab, event);
        Tell(grip->pressed, &IPointerListener::OnPointerDown, event);
    }
    if (touch.delta != Vec2(0)) {
        Move(*grip, event);
        // A finger that lifts goes straight to the exit below, without entering something new
        // first.
        if (!touch.IsOver()) Hover(*grip, NearestListener<IPointerListener>(AnsweringAt(touch.position)), event);
    }
    if (touch.IsOver()) {
        Lift(*grip, event, touch.phase == TouchPhase::Cancelled);
        Hover(*grip, nullptr, event);
        grips.erase(grip);
    }
}

void ScrollWithWheel(const Input::Wheel& wheel) {
    if (wheel.notches == 0) return;
    if (const auto view = NearestListener<ScrollView>(AnsweringAt(wheel.position))) {
        // One positive notch takes 120 off the offset: 300 becomes 180.
        view.As<ScrollView>()->ScrollBy(-wheel.notches * WheelStep);
    }
}

}  // namespace

void Dispatch(float realSeconds) {
    auto& state = PerRun<State>();
    state.clock += realSeconds;
    const Ref<Object> cover = Application::CoveringScreen();
    // Only the arrival of a different cover cancels the touches; keeping the same one or taking it
    // away does not.
    if (std::exchange(state.cover, cover) != cover && cover) Input::CancelTouches();

    Input::BeginFrame();
    if (!cover) {
        for (const Touch& touch : Input::Touches()) state.fingerUpdated(touch);
    }
    for (const Touch& touch : Input::Touches()) Follow(state.grips, touch);
    ScrollWithWheel(Input::WheelTurn());
}

Ref<Object> PressedBy(int fingerId) {
    const auto& grips = PerRun<State>().grips;
    const auto grip = std::ranges::find(grips, fingerId, &Grip::fingerId);
    return grip != grips.end() && grip->pressed ? Ref(grip->pressed->object()) : nullptr;
}

double Clock() {
    return PerRun<State>().clock;
}

Signal<const Touch&>& FingerUpdated() {
    return PerRun<State>().fingerUpdated;
}

}  // namespace Engine::Pointers
