#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class AIHouseGenerator;

NAMED_ENUM(HidePointType, std::uint8_t, JumpTo = 1, MoveTo = 2);

/// A spot at the bottom of a pit that rivals run to.
class Vh_HidePointForBot : public Component {
public:
    HidePointType hidePointType = HidePointType::JumpTo;
};

/// The places of the map.
class Vh_MapController : public Component {
public:
    Ref<Object> posSpawnEnemy;   // where waves start
    Ref<Object> posFinishPoint;  // where they end
    Ref<Object> posSpawnPlayer;
    Ref<Object> posShop;               // where rivals go window-shopping
    Ref<Object> posSpawnRandomZibBit;  // where the free zibbit appears
    Ref<Object> posFree;               // shown while it waits there
    std::vector<Ref<Object>> posSpawnAIPlayer;
    std::vector<Ref<Vh_HidePointForBot>> hidePoints;
    std::vector<Ref<AIHouseGenerator>> houseGenerators;
};

}  // namespace Vannoch
