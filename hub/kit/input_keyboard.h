#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/key_binding.h"
#include "hub/hub.h"

namespace Common {

/// Runs actions on keys.
class _InputKeyBoard : public Component {
public:
    enum class PressType { GetKey, GetKeyDown, GetKeyUp };

    struct Entry {
        Key key;
        Callback<> action;
    };

    PressType pressType = PressType::GetKeyDown;
    std::vector<Entry> keyBoardGetKey;

    static bool KeyBoardIsPressedOld(PressType pressType, Key key);

private:
    void OnUpdate() override;
};

/// Space is for jumping. Escape closes the window on top (every window's close button has it), and with none open
/// presses the settings button.
using Engine::BindKey;

/// A key that cheats or wipes progress: bound in development builds only.
void BindDebugKey(Object& object, Key key, Callback<> action);

}  // namespace Common
