#pragma once

#include "hub/mode_record.h"

namespace Fendly {

/// What the hub needs to offer and load the mode.
Common::ModeRecord Mode();

}  // namespace Fendly
