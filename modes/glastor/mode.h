#pragma once

#include "hub/mode_record.h"

namespace Glastor {

/// The entry that starts the course at the robot yard (C5).
Common::ModeRecord Mode();

/// The entry that starts it at toy town (C1).
Common::ModeRecord RuskelMode();

}  // namespace Glastor
