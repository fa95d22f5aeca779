#pragma once

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/math/math.h"

namespace Engine {

class Object;

/// One finger on the interface. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{};
    Vec2 delta{};  // since the last frame
    Vec2 pressPosition{};
};

/// For a component on an object with a `Rect`: all of that rectangle then takes touches, drawn or not. A finger goes
/// to the nearest enabled listener at or above what it lands on.
class IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    /// Follows every down, wherever the finger is by then: when it lifts, is cancelled or begins to scroll a list.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    /// After the up, when the finger lifted over the listener that it came down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// A finger has come down on it or moved onto it; exit follows when the finger moves off, lifts or is cancelled.
    /// Each finger enters and exits on its own.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~IPointerListener() = default;
};

/// The same for a finger that moves. A drag that begins takes the finger from a pointer listener further down.
class IDragListener {
public:
    /// A finger has come down that may go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    /// Units that a finger must travel before it counts as dragging.
    virtual float DragThreshold() const { return 18; }

protected:
    ~IDragListener() = default;
};

namespace Pointers {

/// For the frame loop: takes in this frame's input and hands the fingers to their listeners.
void Dispatch(float realSeconds);

/// The object whose listener heard that finger come down, while the finger is down and no drag has taken it away.
Ref<Object> PressedBy(int fingerId);

/// Seconds that run in every frame, whatever the time scale and under a covering screen too.
double Clock();

/// The touch-gesture reader: heard once a frame for each finger that is down, from the frame in which it comes down
/// to the one in which it lifts, wherever it is and whatever it is over, before any listener hears of it. A drag
/// anywhere on the screen can so turn a model. Not while a covering screen is shown.
Signal<const Touch&>& FingerUpdated();

}  // namespace Pointers
}  // namespace Engine
