/*
 * Turns a value or a drag into a clamped number, moves the fill and handle to match, and signals
 * listeners only when the number really changed.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = current;
    SetValueSilently(value);
    if (current != before) onValueChanged(current);
}

void Slider::SetValueSilently(float value) {
    // Rounding precedes the limits, so with whole numbers and a maximum of 2.5, 2.6 rounds to 3
    // and ends at 2.5.
    current = std::max(minValue, std::min(wholeNumbers ? Round(value) : value, maxValue));
    const float share = InverseLerp(minValue, maxValue, current);
    if (fillImage) fillImage->SetFill(share);
    if (handle) {
        Place place = handle->place().WithPivot(Vec2(0.5f));
        place.anchorMin.x = place.anchorMax.x = share;
        place.position.x = 0;
        handle->SetPlace(place);
    }
}

void Slider::OnWake() {
    rect();
    SetValueSilently(current);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (interactable)
        SetValue(Lerp(minValue, maxValue, InverseLerp(0, rect().size().x, rect().FromScreen(event.position).x)));
}

}  // namespace Engine
