#pragma once

#include <vector>

#include "hub/mode_record.h"

namespace Common {

/// The scene that the game opens with: the title, and every manager that lasts for the run.
SceneRecord StartUpScene(std::vector<ModeRecord> modes);

/// The scene beside which every mode is loaded: the hub's camera and panels.
SceneRecord HubScene();

}  // namespace Common
