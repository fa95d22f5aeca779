#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Engine {

/// Makes its rectangle, and whatever is drawn below it, a button. It gives under the finger.
class Button final : public Widget, public IPointerListener {
public:
    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;  // follows every down, also when the button is hidden under the finger

    /// One that is not is drawn dimmed, and stops a finger without answering.
    bool interactable() const { return answers; }
    void SetInteractable(bool on) { answers = on; }

    bool IsHeld() const { return fingers > 0; }

    /// Clicks it as a finger would; nothing happens unless it is active, enabled and interactable.
    void Press();

    float pressedScale = 0.92f;
    Color disabledTint{0.62f, 0.62f, 0.66f};  // over all that is drawn below it

    /// The scale that it is drawn at just now.
    float CurrentScale() const;

    /// Heard before any button's own `onClick`: the place for a click sound.
    static Signal<Button&>& AnyClicked();

private:
    void OnWake() override { rect(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Release();

    bool answers = true;
    bool wasHeld = false;  // by the finger that lifted last: one that came down in vain does not click
    int fingers = 0;
    double changedAt = -1;  // when it was last pressed or let go
};

}  // namespace Engine
