#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/world/tree_bots/bot_tree.h"

namespace Lunvik {

class BotController;
class House;
class Slot;
class ZibbitMonster;
class ZibbitSpawnManager;

/// The street of road houses beside the zone. As the mode starts it names its houses, fills the road, seats what
/// the player's house holds and what the rivals start with, and gives each rival its house, its name and its tree.
class RoadStreet : public Component {
public:
    struct Rival {
        Ref<BotController> bot;
        int houseId = 0;
        std::string name;
        RivalStreet street;
    };

    struct Seat {
        Ref<Slot> slot;
        ZibbitType type{};
    };

    std::vector<Ref<House>> houses;
    std::vector<std::string> houseNames;  // by the order of `houses`
    Ref<ZibbitSpawnManager> road;
    std::vector<Rival> rivals;
    std::vector<Seat> rivalSeats;  // what the rivals' houses hold at the start

private:
    void OnStart() override;
    void SeatPlayersZibbits(House& house) const;
};

/// Puts a zibbit of the road houses into a slot, as one carried home is: seated, facing the slot's pad, and earning
/// when the slot is the player's.
Ref<ZibbitMonster> SeatRoadZibbit(Slot& slot, ZibbitType type);

}  // namespace Lunvik
