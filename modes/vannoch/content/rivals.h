#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Vh_AIPlayerController;

/// The spawner of the rivals, with a template for every skin.
Vh_AIPlayerController& AddRivals(Object& object);

}  // namespace Vannoch
