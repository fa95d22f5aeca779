#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Engine {

/// An on-screen stick that game code reads by name. Its rectangle is where a finger can take hold of it.
/// While no finger has it, WASD and the arrows move it.
class Joystick final : public Widget, public IPointerListener, public IDragListener {
public:
    explicit Joystick(std::string name = "Move") : stickName(std::move(name)) {}

    /// The active joystick of that name, if any.
    static Ref<Joystick> Named(std::string_view name);

    /// Its `axes`; zero while there is none.
    static Vec2 Axes(std::string_view name);

    Ref<Rect> base;         // optional: a child; the stick's middle is the middle of this, or else of its own rectangle
    Ref<Rect> knob;         // optional: a child of the base, centred in it
    float radius = 120;     // units from the middle to full deflection
    float deadZone = 0.1f;  // share of the radius
    bool floating = true;   // the base jumps under the finger that takes hold

    const std::string& name() const { return stickName; }

    /// X right and Y up, no longer than 1.
    Vec2 axes() const;

    /// For a key that the game reads for itself, such as the one that jumps: whether it went down this frame while it
    /// may act. Like the keys that move the stick, it acts only while a finger could reach the stick, so never under a
    /// window, where it would act on the game unseen.
    bool KeyWentDown(Key key) const { return Input::WentDown(key) && TakesKeys(); }

    bool IsHeld() const { return finger.has_value(); }

    /// Back to rest. The finger that held it must lift and come down again.
    void Reset();

    /// In pixels: where its middle is at rest, and how far from where it came down a finger deflects it fully.
    Vec2 RestPixel() const;
    float RadiusInPixels() const;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    Vec2 RestPoint() const;
    bool TakesKeys() const;

    std::string stickName;
    std::optional<int> finger;
    Vec2 middle{0};  // units from its bottom left
    Vec2 deflection{0};
    Roster<Joystick> roster;
};

}  // namespace Engine
