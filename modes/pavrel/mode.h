/*
 * Gives the hub the record that describes the race.
 */
#pragma once

#include "hub/mode_record.h"

namespace Pavrel {
Common::ModeRecord Mode();
}
