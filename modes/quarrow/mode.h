/*
 * Declares the function that hands the hub this mode's record.
 */
#pragma once

#include "hub/mode_record.h"

namespace Quarrow {
Common::ModeRecord Mode();
}
