/*
 * Follows one finger from press to release: the press stores its id and position, each update
 * turns its movement since the last one into a delta, and release, loss or disabling zeroes that
 * delta.
 */
#include "hub/kit/camera/touch_field.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

using namespace Common;

namespace Pavrel {

void TouchField::OnPointerDown(const PointerEvent& event) {
    const int middle = Screen::Width() / 2;
    if (event.position.x < middle) return;
    fingerId = event.fingerId;
    Pressed = true;
    PointerOld = event.position;
}

void TouchField::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId == fingerId) HandlePointerUp();
}

void TouchField::OnUpdate() {
    if (!Pressed) return;
    const Touch* touch = Input::FindTouch(fingerId);
    if (!touch) return HandlePointerUp();  // lost without a pointer-up: its last drag must not go on turning
    // Old minus new on y: a finger going from y 100 to 130 gives -30.
    TouchDist = {touch->position.x - PointerOld.x, PointerOld.y - touch->position.y};
    PointerOld = touch->position;
}

void TouchField::HandlePointerUp() {
    Pressed = false;
    fingerId = -1;
    TouchDist = {};
}

}  // namespace Pavrel
