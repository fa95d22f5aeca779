#pragma once

#include "hub/mode_record.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// What the hub knows of this mode.
ModeRecord Mode();

}  // namespace Vannoch
