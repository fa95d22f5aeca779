#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// A value set by a finger along the width of its rectangle.
class Slider final : public Widget, public IPointerListener, public IDragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Image> fillImage;  // optional: filled up to the value
    Ref<Rect> handle;      // optional: a child whose middle is kept at the value

    Signal<float> onValueChanged;

    float value() const { return current; }

    /// Clamped; the listeners hear of a change.
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnWake() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }

    float current = 0;
};

}  // namespace Engine
