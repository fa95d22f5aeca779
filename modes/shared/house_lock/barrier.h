#pragma once

#include <string>

#include "modes/shared/shared.h"

namespace Ormund {

/// A see-through field in a doorway while a lock runs, in the colour of a warning: it keeps the player out, and the
/// rivals' paths ignore it. Both house modes close their houses so.
Engine::Object& AddBarrier(Engine::Object& parent, std::string name, Engine::Vec3 top, Engine::Vec3 size);

}  // namespace Ormund
