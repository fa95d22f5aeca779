#pragma once

#include <vector>

#include "engine/input/input.h"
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

/// The key holds a finger on the button, so it works exactly when a finger would: not while the button is hidden or
/// covered. Space is for jumping and Escape for the settings.
void BindKey(Object& button, Key key);

/// A key that cheats or wipes progress: bound in development builds only.
void BindDebugKey(Object& object, Key key, Callback<> action);

}  // namespace Common
