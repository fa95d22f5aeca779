#pragma once

#include "modes/vannoch/data/enums.h"

namespace Engine {
struct PortraitSettings;
}

namespace Vannoch {

class TsunamiController;
class Vh_GameController;
class Vh_pool;
class ZibBitController;

void BuildScene(Scene& scene);

/// Three zibbits on the run from a wave, for the hub's list of modes.
void BuildPicture(Object& root);
PortraitSettings PictureView();

// The parts of the scene. Each gives `level` what it has made.
void AddLane(Object& map, Vh_GameController& level);
void AddVillage(Object& map, Vh_GameController& level);
void AddHouses(Object& map, Vh_GameController& level);
void AddProgressPlaces(Object& village, Vh_GameController& level);  // upgrade pad, boards, free zibbit
void AddSkyline(Object& map);
void AddInterface(Object& root, Vh_GameController& level);

// The templates. A key that stands for nothing has an empty one.
void AddTemplates(Vh_pool& pool);
void AddProgressPanels(Vh_pool& pool);
Template<ZibBitController> ZibbitTemplate(ZibbitType type);
Template<TsunamiController> WaveTemplate(EnemyType type);

/// The look of a wave alone, rolling towards -Z.
Object& AddWaveModel(Object& parent, EnemyType type);

/// Has the map build every kind of wave's model in the frames after the first wave, before the next waves need them.
void AddWaveModelsAhead(Object& map, Vh_GameController& level);

}  // namespace Vannoch
