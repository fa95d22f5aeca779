/*
 * Turns one finger's drag, or else the movement keys, into a direction that game code polls by
 * name. The first finger down owns the stick until `Reset`; others are ignored. Press and drag
 * store `deflection`, which `axes` reads and `OnUpdate` shows on the knob.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/inspection.h"

namespace Engine {

Ref<Joystick> Joystick::Named(std::string_view name) {
    const auto& all = Roster<Joystick>::All();
    const auto found = std::ranges::find(all, name, &Joystick::stickName);
    return found == all.end() ? nullptr : *found;
}

Vec2 Joystick::Axes(std::string_view name) {
    const Ref<Joystick> stick = Named(name);
    return stick ? stick->axes() : Vec2(0);
}

Vec2 Joystick::axes() const {
    // The dead zone cuts off without rescaling: at 0.1, a deflection of 0.09 reads as zero but
    // 0.11 as 0.11.
    if (finger) return Length(deflection) < deadZone ? Vec2(0) : deflection;
    const Vec2 keys = Input::KeyAxes();
    return keys != Vec2(0) && TakesKeys() ? keys : Vec2(0);
}

bool Joystick::TakesKeys() const {
    // The keys stand in for a thumb: under a window they would walk the player about unseen.
    return IsActiveAndEnabled() && Inspection::TouchPoint(object());
}

void Joystick::Reset() {
    finger.reset();
    deflection = {0, 0};
    if (base) base->transform().SetLocalPosition({});
    if (knob) knob->transform().SetLocalPosition({});
}

Vec2 Joystick::RestPoint() const {
    return base ? base->frame().center() : rect().size() * 0.5f;
}

Vec2 Joystick::RestPixel() const {
    return rect().ToScreen()(RestPoint());
}

float Joystick::RadiusInPixels() const {
    return radius * Length(rect().ToScreen().x);
}

void Joystick::OnWake() {
    rect();
}

void Joystick::OnDisable() {
    roster.Leave();
    Reset();
}

void Joystick::OnUpdate() {
    if (knob) knob->transform().SetLocalPosition({(finger ? deflection : axes()) * radius, 0});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    finger = event.fingerId;
    // A floating stick starts at zero deflection under the finger; a fixed one deflects at once if
    // touched off centre.
    middle = floating ? rect().FromScreen(event.position) : RestPoint();
    if (base) base->transform().SetLocalPosition({middle - RestPoint(), 0});
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (finger != event.fingerId) return;
    const Vec2 pull = (rect().FromScreen(event.position) - middle) / radius;
    // Only pulls beyond the radius are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4)
    // stays.
    deflection = pull / std::max(Length(pull), 1.0f);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.fingerId) Reset();
}

}  // namespace Engine
