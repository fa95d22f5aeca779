#pragma once

#include "engine/game.h"

/// The top layer: the only place that knows every mode.
namespace App {

using namespace Engine;

/// Sets the catalogue of scenes and opens the start-up scene. The game and the playtest tool both begin here.
void Launch();

}  // namespace App
