#pragma once

#include "modes/fendly/data/tables.h"

namespace Fendly {

class NpcController;
class NpcHomeTrigger;
class NpcZoneTrigger;

/// A house by the road, where a guard sleeps and where it takes whoever it catches.
class HouseNpc : public Component {
public:
    int idHouse = 0;
    Ref<Transform> pointHouse;        // the guard's post
    Ref<Transform> pointPlacePlayer;  // where a caught player waits for the draw
    Ref<Transform> placeBot;          // where a rival's ride ends
    Ref<NpcController> curNpc;
    Ref<NpcHomeTrigger> npcHome;
    Ref<NpcZoneTrigger> npcZone;
};

/// The guard houses, nearest first. It gives each its guard.
class HouseNpcManager : public Component {
public:
    std::vector<Ref<HouseNpc>> allHouseNpcs;

    static const RawNpc* GetRawNpcByHouseId(int houseId);
    Ref<HouseNpc> GetRandomHouseNpc() const;

private:
    void OnStart() override;
};

}  // namespace Fendly
