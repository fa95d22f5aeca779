#include "engine/ui/key_binding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/async/time.h"
#include "engine/scene/roster.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_tree.h"

namespace Engine {
namespace {

/// The finger that a key puts on the button of its object.
class KeyFinger final : public Component {
public:
    explicit KeyFinger(Key key) : key(key) {}

    const Key key;

private:
    static constexpr int FirstId = 1000;  // far above any real finger's

    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override {
        Lift();
        roster.Leave();
    }

    void OnUpdate() override {
        if (Input::WentDown(key)) {
            if (Frontmost(key) == this) Press();
        } else if (!Input::IsHeld(key)) {
            Lift();
        }
    }

    void Press() {
        const auto point = Inspection::TouchPoint(object());
        if (!point || down) return;
        down = true;
        Input::Device::FingerDown(id(), *point);
    }

    void Lift() {
        if (!std::exchange(down, false)) return;
        const Touch* touch = Input::FindTouch(id());
        Input::Device::FingerUp(id(), touch ? touch->position : Vec2{});
    }

    int id() const { return FirstId + static_cast<int>(key); }

    /// Of the fingers on this key whose button a finger reaches now, the one whose button is drawn in front; the
    /// choice is made once a frame for each key.
    static const KeyFinger* Frontmost(Key key) {
        struct Choice {
            int frame = -1;
            const KeyFinger* finger = nullptr;
        };
        auto& choice = PerRun<std::array<Choice, 256>>()  // one for each value that a `Key` can hold
            [static_cast<std::size_t>(key)];
        if (choice.frame == Time::Frame()) return choice.finger;
        choice = {Time::Frame(), nullptr};
        const auto shown = RectTree::Overlay();
        std::ptrdiff_t front = -1;
        for (const KeyFinger* each : Roster<KeyFinger>::All()) {
            if (each->key != key || !Inspection::TouchPoint(each->object())) continue;
            const auto at = std::ranges::find(shown, each->object().Find<Rect>().Get(), &ShownRect::rect);
            if (at - shown.begin() > front) {
                front = at - shown.begin();
                choice.finger = each;
            }
        }
        return choice.finger;
    }

    bool down = false;
    Roster<KeyFinger> roster;
};

}  // namespace

void BindKey(Object& button, Key key) {
    button.Add<KeyFinger>(key);
}

}  // namespace Engine
