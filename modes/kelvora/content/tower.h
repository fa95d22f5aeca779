#pragma once

#include "modes/kelvora/data/enums.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelvora {

class CheckPointController;

struct Tower {
    Ref<CheckPointController> checkPoints;
    Ref<ParticleSystem> fireworks;  // at the summit
};

/// Builds the stages of data/kelvora/tower.json round the keep, and the summit on top of it.
Tower AddTower(Object& map);

}  // namespace Kelvora
