#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"

namespace Pavrel {

class ButtonSummon67;
class HidePointForBot;

/// One world's course. It makes itself the race's current course when it is shown.
class pz_MapController : public Component {
public:
    WordType wordType = WordType::World1;
    Ref<Object> posSpawnEnemy;   // at the far end, behind the finish
    Ref<Object> posFinishPoint;  // where enemies vanish, just short of the start area
    Ref<Object> posSpawnPlayer;  // the start, and the foot of the progress bar
    Ref<Object> posShop;
    Ref<Object> posFinishLine;
    std::vector<Ref<Object>> posSpawnAIPlayer;
    std::vector<Ref<ButtonSummon67>> buttons;
    std::vector<Ref<HidePointForBot>> hidePoints;
    std::vector<Ref<Transform>> spawnPoints;  // of the skins offered on the course
    float minY = -450, maxY = 450;            // of the progress bar's icons, in panel units

private:
    void OnEnable() override;
};

/// A place where a rival can wait for an enemy to pass.
class HidePointForBot : public Component {};

}  // namespace Pavrel
