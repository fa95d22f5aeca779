#pragma once

#include "hub/mode_record.h"

namespace Dravik {

/// What the hub needs to offer and load the mode.
Common::ModeRecord Mode();

}  // namespace Dravik
