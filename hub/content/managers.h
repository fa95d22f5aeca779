#pragma once

#include <vector>

#include "hub/mode_record.h"

namespace Common {

/// Adds what lasts for the whole run: the game manager with its tables, and the sound and vibration services.
/// For the start-up scene, and for a test that needs the hub without its panels.
void AddHubManagers(Scene& scene, std::vector<ModeRecord> modes = {});

}  // namespace Common
