/*
 * Turns a one-finger drag into rotation steps and reports its start, its steps and its end; a
 * second small widget shows or hides a switch's picture.
 */
#include "modes/glastor/hud/widgets.h"

#include "engine/input/input.h"

namespace Glastor {

void ClickMouseDirection::OnPointerDown(const PointerEvent& event) {
    fingerId = event.fingerId;
    startPos = event.position;
    isDragging = true;
    if (OnStart) OnStart();
}

void ClickMouseDirection::OnUpdate() {
    if (!isDragging) return;
    if (const Touch* touch = Input::FindTouch(fingerId)) Step(touch->position);
}

void ClickMouseDirection::Step(Vec2 pointer) {
    const float dx = pointer.x - startPos.x;
    // A move of 12 pixels gives a turn of 12 about the up axis; a move of -6 gives none.
    Euler = std::abs(dx) < DeadZone ? Vec3{} : Axis::Up * dx;
    if (OnRotate) OnRotate(Euler);
    // The start moves on even when nothing turned, so slow moves don't add up: ten frames of 6
    // pixels each still turn nothing.
    startPos = pointer;
}

void ClickMouseDirection::OnPointerUp(const PointerEvent& event) {
    // Another finger's release must not end this drag.
    if (event.fingerId != fingerId) return;
    fingerId = -1;
    isDragging = false;
    if (OnEnd) OnEnd();
}

void ClickMouseDirection::OnDisable() {
    // A drag cut short by the panel closing still ends, so whatever it started is undone.
    if (!std::exchange(isDragging, false)) return;
    fingerId = -1;
    if (OnEnd) OnEnd();
}

void OnOffButton::SetOnOff(bool isOn) {
    if (off) off->SetActive(!isOn);
}

}  // namespace Glastor
