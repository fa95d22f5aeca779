#include "tools/playtest/hands.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "tools/playtest/lookup.h"

namespace Playtest::Hands {
namespace {

using namespace Input::Device;

enum Finger { Pointer, Stick, Jump, FirstHolder };

constexpr int TapFrames = 2;
constexpr int StrokeFrames = 10;
constexpr int RestFrames = 12;  // for a list to forget the finger's speed
constexpr int MostScrolls = 200;

struct Hold {
    int finger;
    Vec2 pixel;
};

struct State {
    std::map<std::string, Hold> holds;
    int nextHolder = FirstHolder;
    Ref<Joystick> stick;
    std::optional<Vec2> stickAt;  // where the finger came down
    std::optional<Vec2> jumpAt;
    Ref<Object> jump;  // the button that the jump finger went down on
};

/// The controls that a name may mean, frontmost first: by object name, else by label, else by a part of a label.
std::vector<Ref<Object>> ControlsCalled(std::string_view name) {
    auto buttons = Inspection::Buttons();
    std::ranges::reverse(buttons);
    std::ranges::stable_partition(buttons, &Inspection::VisibleButton::interactable);

    std::vector<Ref<Object>> found;
    const auto collect = [&](auto matches) {
        for (const auto& shown : buttons) {
            if (matches(shown)) found.emplace_back(shown.button->object());
        }
    };
    collect([&](const auto& shown) { return IsCalled(shown.button->object(), name) || shown.label == name; });
    if (!found.empty()) return found;

    // Sliders, and pads that listen to fingers themselves.
    found = ObjectsCalled(name);
    std::erase_if(found, [](const Ref<Object>& object) { return !object->Find<IPointerListener>(); });
    if (found.empty()) collect([&](const auto& shown) { return Contains(shown.label, name); });
    return found;
}

/// One drag towards a control that its list has scrolled away. False when that would not help.
bool ScrollTowards(Session& session, const Ref<Object>& control) {
    const auto list = control ? control->FindInParents<ScrollView>() : nullptr;
    if (!list) return false;
    const Area window = list->rect().ScreenArea();
    const auto touched = Inspection::HitAt(window.center());
    if (!touched || !touched->IsWithin(list->object())) return false;

    const Vec2 target = Rect::Of(*control).ScreenArea().center();
    if (window.Contains(target)) return false;
    const Vec2 longest = window.size() * 0.45f;
    const float before = list->offset();
    Drag(session, window.center(), glm::clamp(window.center() - target, -longest, longest));
    return list && list->offset() != before;
}

Vec2 BringWithinReach(Session& session, std::string_view name) {
    if (const auto pixel = Reach(name)) return *pixel;
    const auto controls = ControlsCalled(name);
    if (controls.empty()) throw Failure("no button '{}' is showing", name);
    for (const auto& control : controls) {
        for (int scrolls = 0; scrolls < MostScrolls && ScrollTowards(session, control);) ++scrolls;
        if (const auto pixel = Reach(name)) return *pixel;
    }
    const auto cover = controls[0] ? Inspection::HitAt(Rect::Of(*controls[0]).ScreenArea().center()) : nullptr;
    if (cover) throw Failure("'{}' is covered by '{}' in '{}'", name, cover->name(), cover->root().name());
    throw Failure("'{}' is off the screen or takes no touches", name);
}

/// Puts the pointer finger down and runs the frame in which it lands. False when it landed on a control to keep off,
/// and was taken back.
bool Land(Session& session, Vec2 pixel, const KeepOff& keepOff) {
    FingerDown(Pointer, pixel);
    session.RunFrames();
    const auto pressed = Pointers::PressedBy(Pointer);
    if (!keepOff || !pressed || !keepOff(*pressed)) return true;
    FingerCancel(Pointer);
    session.RunFrames();
    return false;
}

Ref<Joystick> StickWithinReach() {
    for (const auto& stick : Scenes::FindAll<Joystick>()) {
        if (Inspection::ListenerAt(stick->RestPixel()) == Ref(stick->object())) return stick;
    }
    return nullptr;
}

}  // namespace

bool Shows(std::string_view name) {
    return !ControlsCalled(name).empty();
}

std::optional<Vec2> Reach(std::string_view name) {
    for (const auto& control : ControlsCalled(name)) {
        if (const auto pixel = Inspection::TouchPoint(*control)) return pixel;
    }
    return std::nullopt;
}

void Tap(Session& session, std::string_view name) {
    TapAt(session, BringWithinReach(session, name));
}

void TapAt(Session& session, Vec2 pixel, const KeepOff& keepOff) {
    if (!Land(session, pixel, keepOff)) return;
    FingerUp(Pointer, pixel);
    session.RunFrames(TapFrames);
}

bool TapWayOut(Session& session, const KeepOff& keepOff) {
    for (const auto name : {"CloseVideo", "Close", "Resume", "Continue", "Claim", "Next"}) {
        if (const auto pixel = Reach(name)) {
            TapAt(session, *pixel, keepOff);
            return true;
        }
    }
    return false;
}

void Press(Session& session, const std::string& name) {
    auto& state = PerRun<State>();
    if (state.holds.contains(name)) throw Failure("'{}' is held already", name);
    const Hold hold{state.nextHolder++, BringWithinReach(session, name)};
    state.holds[name] = hold;
    FingerDown(hold.finger, hold.pixel);
    session.RunFrames();
}

void Release(Session& session, const std::string& name) {
    const auto hold = PerRun<State>().holds.extract(name);
    if (!hold) throw Failure("'{}' is not held", name);
    FingerUp(hold.mapped().finger, hold.mapped().pixel);
    session.RunFrames();
}

bool HoldStick(Session& session, Vec2 deflection) {
    auto& state = PerRun<State>();
    const bool letGo = deflection == Vec2(0);
    const bool holding = state.stickAt && state.stick && state.stick->IsHeld();
    if (state.stickAt && (letGo || !holding)) {
        FingerUp(Stick, *std::exchange(state.stickAt, std::nullopt));
        session.RunFrames();
    }
    if (letGo) return true;
    if (!holding) {
        state.stick = StickWithinReach();
        if (!state.stick) return false;
        state.stickAt = state.stick->RestPixel();
        FingerDown(Stick, *state.stickAt);
        session.RunFrames();
        // A panel that came over the stick as the finger landed has it: it goes without touching what it pressed.
        if (!state.stick || Pointers::PressedBy(Stick) != Ref(state.stick->object())) {
            FingerCancel(Stick);
            state.stickAt.reset();
            session.RunFrames();
            return false;
        }
    }
    FingerMove(Stick, *state.stickAt + deflection * state.stick->RadiusInPixels());
    return true;
}

bool IsStickCovered() {
    return !StickWithinReach();
}

void HoldJump(bool down) {
    auto& state = PerRun<State>();
    auto& at = state.jumpAt;
    if (down == at.has_value()) return;
    if (!down) {
        // What came over the button as the finger landed is not touched by its lifting.
        const auto pressed = Pointers::PressedBy(Jump);
        const Vec2 pixel = *std::exchange(at, std::nullopt);
        return !pressed || pressed == state.jump ? FingerUp(Jump, pixel) : FingerCancel(Jump);
    }
    for (const auto& rect : Scenes::FindAll<Rect>()) {
        Object& control = rect->object();
        if (!Contains(control.name(), "Jump") || !control.Find<IPointerListener>()) continue;
        // A shop's "JumpUpgrade" must not win over the button that jumps, which is the lowest on the screen.
        const auto pixel = Inspection::TouchPoint(control);
        if (pixel && (!at || pixel->y < at->y)) {
            at = pixel;
            state.jump = control;
        }
    }
    if (at) FingerDown(Jump, *at);
}

void Drag(Session& session, Vec2 from, Vec2 by, const KeepOff& keepOff) {
    if (!Land(session, from, keepOff)) return;
    for (int frame = 1; frame <= StrokeFrames; ++frame) {
        FingerMove(Pointer, from + by * (static_cast<float>(frame) / StrokeFrames));
        session.RunFrames();
    }
    session.RunFrames(RestFrames);
    FingerUp(Pointer, from + by);
    session.RunFrames();
}

namespace {

Vec2 LookPixel() {
    for (const float y : {0.55f, 0.7f, 0.4f}) {
        for (const float x : {0.65f, 0.55f, 0.75f}) {
            const Vec2 pixel = Vec2(x, y) * Screen::Size();
            const auto listener = Inspection::ListenerAt(pixel);
            if (!listener || !(listener->Find<Button>() || listener->Find<Joystick>())) return pixel;
        }
    }
    // A screen filled by a list, such as the mode list's cards: a finger or the wheel there scrolls the list.
    for (const float y : {0.55f, 0.7f, 0.4f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            const Vec2 pixel = Vec2(x, y) * Screen::Size();
            const auto touched = Inspection::HitAt(pixel);
            if (touched && touched->FindInParents<ScrollView>()) return pixel;
        }
    }
    throw Failure("the look area is covered");
}

}  // namespace

void DragLook(Session& session, Vec2 by) {
    Drag(session, LookPixel(), by);
}

void WheelLook(Session& session, float notches) {
    Input::Device::TurnWheel(LookPixel(), notches);
    session.RunFrames(2);
}

}  // namespace Playtest::Hands
