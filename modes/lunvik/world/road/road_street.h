#pragma once

#include "engine/math/bounds.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/world/tree_bots/bot_tree.h"

namespace Lunvik {

class BotController;
class House;
class Slot;
class ZibbitMonster;
class ZibbitSpawnManager;

/// The street of road houses beside the zone. As the mode starts it names its houses and seats what the rivals'
/// houses start with. The street wakes when the player first comes to its way in: then it
/// fills the road and gives each rival its house, its name and its tree, so that nothing of it runs, or draws on the
/// game's luck, before anyone is there to see it.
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
    Bounds wakeArea;               // on the ground: the player coming in here wakes the street

    void Wake();
    bool IsAwake() const { return awake; }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool awake = false;
};

/// Puts a zibbit of the road houses into a slot, as one carried home is: seated, facing the slot's pad, and earning
/// when the slot is the player's.
Ref<ZibbitMonster> SeatRoadZibbit(Slot& slot, ZibbitType type);

}  // namespace Lunvik
