/*
 * Declares the function that builds the record describing this mode to the hub.
 */
#pragma once

#include "hub/mode_record.h"

namespace Lunvik {
Common::ModeRecord Mode();
}
