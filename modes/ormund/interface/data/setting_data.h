#pragma once

#include "hub/settings.h"
#include "modes/ormund/ormund.h"

namespace Ormund::Scripts {

/// The mode's sound, music and vibration switches, which the Lunvik mode's settings panel flips too. They have the
/// shape of the hub's, so the hub's vibration can obey them while the mode runs.
using Common::SettingData;

}  // namespace Ormund::Scripts
