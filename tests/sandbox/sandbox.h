#pragma once

#include "art/art.h"

/// A small game that uses every side of the engine at once and none of the rules of the real one.
namespace Sandbox {

using namespace Engine;

void Launch();

/// The recipes of its one scene.
void AddCourse(Scene& scene);
void AddPlayer(Scene& scene);
void AddPanels(Scene& scene);

/// A level of a realistic size, to be loaded beside play: 150 m a side, 200 props, walkers and a navigation mesh.
void AddMeadow(Scene& scene);

}  // namespace Sandbox
