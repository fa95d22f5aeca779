/*
 * Turns the tool's words for touch, stick, wheel and keyboard into input for the running game. The
 * table at the end pairs each command with its argument pattern and its handler, which reads its
 * arguments in order and passes them on. Gestures go through Hands, turning to a yaw goes through
 * Pilot, and keys are set straight on the input device, after which frames are run. A handler that
 * cannot do as asked throws a Failure.
 */
#include "engine/input/input.h"

#include "engine/render/screen.h"
#include "tools/playtest/command.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/pilot.h"

namespace Playtest {
namespace {

void Tap(Session& session, Arguments& arguments, Answer&) {
    // Fewer than two words left cannot be a pair of coordinates, so the target is taken by name.
    if (arguments.remaining() < 2) return Hands::Tap(session, arguments.Text());
    const Vec2 pixel = arguments.Pair();  // as in a screenshot: from the top left
    if (pixel != glm::clamp(pixel, Vec2(0), Screen::Size())) throw Failure("that pixel is off the screen");
    // Hands counts y from the bottom: on a screen 720 high, a tap at y 100 is handed on as 620.
    Hands::TapAt(session, {pixel.x, Screen::Size().y - pixel.y});
}

void Press(Session& session, Arguments& arguments, Answer&) {
    Hands::Press(session, arguments.Text());
}

void Release(Session& session, Arguments& arguments, Answer&) {
    Hands::Release(session, arguments.Text());
}

void Stick(Session& session, Arguments& arguments, Answer&) {
    if (!Hands::HoldStick(session, arguments.Pair())) throw Failure("no joystick is within reach");
}

void Drag(Session& session, Arguments& arguments, Answer&) {
    // Only y is negated, so a drag typed as 30 40 becomes 30 -40: a positive DY moves down, as in
    // a screenshot.
    const Vec2 by = arguments.Pair() * Vec2(1, -1);
    if (arguments.IsEmpty()) return Hands::DragLook(session, by);
    const std::string name = arguments.Text();
    const auto from = Hands::Reach(name);
    if (!from) throw Failure("'{}' is not within reach", name);
    Hands::Drag(session, *from, by);
}

void Wheel(Session& session, Arguments& arguments, Answer&) {
    Hands::WheelLook(session, arguments.Number());
}

void Look(Session& session, Arguments& arguments, Answer&) {
    Pilot::Look(session, arguments.Number());
}

/// In any case, and a digit by itself.
Key KeyCalled(std::string_view name) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const Key key : EnumValues<Key>()) {
        const std::string known = EnumName(key);
        // "q" finds Q by the first test, and "5" finds Digit5 by the second.
        if (std::ranges::equal(known, name, same) || known == fmt::format("Digit{}", name)) return key;
    }
    throw Failure("there is no key '{}'", name);
}

void SetKey(Session& session, Arguments& arguments, Answer&) {
    const Key key = KeyCalled(arguments.Text());
    // Choice gives the index of the word, so "up" is 0, or false, and "down" is 1, or true.
    // Swapping the words would invert the key.
    Input::Device::SetKey(key, arguments.Choice({"up", "down"}));
    session.RunFrames();
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap", "NAME|X Y", Tap},        {"press", "NAME", Press},       {"release", "NAME", Release},
        {"stick", "X Y", Stick},         {"drag", "DX DY [NAME]", Drag}, {"look", "YAW", Look},
        {"key", "NAME down|up", SetKey}, {"wheel", "NOTCHES", Wheel},
    };
}

}  // namespace Playtest
