/*
 * Counts the fingers on a button and turns them into signals and a drawn scale. The first finger
 * down raises onDown; the last one up, or disabling, goes through Release to onUp.
 */
#include "engine/ui/button.h"

#include "engine/base/per_run.h"

namespace Engine {
namespace {

constexpr float SinkTime = 0.06f;   // seconds
constexpr float SpringTime = 0.2f;  // seconds

struct AllButtons {
    Signal<Button&> clicked;
};

}  // namespace

Signal<Button&>& Button::AnyClicked() {
    return PerRun<AllButtons>().clicked;
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !answers) return;
    AnyClicked()(*this);
    onClick();
}

float Button::CurrentScale() const {
    const auto since = static_cast<float>(Pointers::Clock() - changedAt);
    if (IsHeld()) return Lerp(1.0f, pressedScale, since / SinkTime);
    return since >= SpringTime ? 1 : LerpUnclamped(pressedScale, 1.0f, Eased(Ease::OutBack, since / SpringTime));
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    // While the button does not answer, the finger is not even counted, so its lifting raises
    // nothing.
    if (!answers || ++fingers > 1) return;
    changedAt = Pointers::Clock();
    onDown();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Noted before Release clears the count, because the click that follows asks whether this
    // finger had been holding the button.
    wasHeld = IsHeld();
    if (fingers > 1) {
        --fingers;
    } else {
        Release();
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (wasHeld && !IsHeld()) Press();
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    if (std::exchange(fingers, 0) == 0) return;
    changedAt = Pointers::Clock();
    onUp();
}

}  // namespace Engine
