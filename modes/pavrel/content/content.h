#pragma once

#include "hub/mode_record.h"
#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"

namespace Engine {
struct PortraitSettings;
}

namespace Pavrel {

class Pool;
class pz_AIPlayerController;
class Pz_GameController;

void BuildScene(Scene& scene);

/// A runner and an enemy on the lane, for the hub's list of modes.
void BuildPicture(Object& root);
PortraitSettings PictureView();

/// World2's and World3's own scenes.
std::vector<SceneRecord> WorldScenes();

/// One world's course under `root`, with its map controller.
void AddCourse(Object& root, WordType world);

void AddRivalTemplates(Pool& pool);

void AddInterface(Object& root, Pz_GameController& level);

// The templates. A key that stands for nothing has an empty one.
void AddTemplates(Pool& pool);
void AddProgressPanels(Pool& pool);

/// The look of an enemy alone, facing -Z.
Object& AddEnemyModel(Object& parent, EnemyType type);

}  // namespace Pavrel
