#include "hub/kit/input_keyboard.h"

#include "engine/platform/build_kind.h"
#include "engine/ui/inspection.h"

namespace Common {
namespace {

/// The finger that a key puts on the button of its object.
class KeyFinger : public Component {
public:
    explicit KeyFinger(Key key) : key(key) {}

    void Press() {
        const auto point = Inspection::TouchPoint(object());
        if (!point || down) return;
        down = true;
        Input::Device::FingerDown(id(), *point);
    }

private:
    static constexpr int FirstId = 1000;  // far above any real finger's

    void OnUpdate() override {
        if (!Input::IsHeld(key)) Lift();
    }
    void OnDisable() override { Lift(); }

    void Lift() {
        if (!std::exchange(down, false)) return;
        const Touch* touch = Input::FindTouch(id());
        Input::Device::FingerUp(id(), touch ? touch->position : Vec2{});
    }

    int id() const { return FirstId + static_cast<int>(key); }

    Key key;
    bool down = false;
};

}  // namespace

bool _InputKeyBoard::KeyBoardIsPressedOld(PressType pressType, Key key) {
    switch (pressType) {
        case PressType::GetKey: return Input::IsHeld(key);
        case PressType::GetKeyDown: return Input::WentDown(key);
        case PressType::GetKeyUp: return Input::WentUp(key);
    }
    return false;
}

void _InputKeyBoard::OnUpdate() {
    for (const Entry& entry : keyBoardGetKey) {
        if (KeyBoardIsPressedOld(pressType, entry.key)) entry.action();
    }
}

void BindKey(Object& button, Key key) {
    button.Add<_InputKeyBoard>().keyBoardGetKey = {{key, {&button.Add<KeyFinger>(key), &KeyFinger::Press}}};
}

void BindDebugKey(Object& object, Key key, Callback<> action) {
    if (IsDevelopmentBuild()) object.Add<_InputKeyBoard>().keyBoardGetKey = {{key, std::move(action)}};
}

}  // namespace Common
