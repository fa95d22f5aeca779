#pragma once

#include "hub/settings.h"
#include "modes/shared/shared.h"

namespace Ormund::Scripts {

/// The sound, music and vibration switches of the two house modes, whose settings panels both flip them. They have
/// the shape of the hub's, so the hub's vibration can obey them while a house mode runs.
using Common::SettingData;

}  // namespace Ormund::Scripts
