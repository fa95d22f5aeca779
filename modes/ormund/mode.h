/*
 * Gives the hub this mode's record through one function, Mode.
 */
#pragma once

#include "hub/mode_record.h"

namespace Ormund {
Common::ModeRecord Mode();
}
