/*
 * Polls the listed keys each update and runs the actions of those whose state matches the
 * component's single press type.
 */
#include "hub/kit/input_keyboard.h"

#include "engine/platform/build_kind.h"

namespace Common {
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

void BindDebugKey(Object& object, Key key, Callback<> action) {
    // Keeps the default press type, so the action runs once as the key goes down, not on every
    // update while held.
    if (IsDevelopmentBuild()) object.Add<_InputKeyBoard>().keyBoardGetKey = {{key, std::move(action)}};
}

}  // namespace Common
