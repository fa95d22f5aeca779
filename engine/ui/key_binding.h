#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Engine {

/// The key holds a finger on the object's button, so it works exactly when a finger would: not while the button is
/// hidden or covered. Of the buttons that one key is bound to, it presses only the frontmost that a finger reaches:
/// Escape closes the window on top and nothing under it.
void BindKey(Object& button, Key key);

}  // namespace Engine
