#include "art/level/level.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/world/guard_house.h"

namespace Fendly {
namespace {

using namespace Art;
using namespace Layout;

constexpr Vec2 LodgeSize{20, 24};  // metres inside: along the road, and away from it

/// Local +Z leads out of the door and across the road.
HouseNpc& AddGuardHouse(Object& road, int id) {
    const Spot door = GuardHouseDoor(id);
    Object& root = road.AddChild(fmt::format("GuardHouse{}", id), door.position, Yaw(door.yaw));
    auto& house = root.Add<HouseNpc>();
    house.idHouse = id;
    // The guard starts a chase from the very back, as the player crosses the doorstep: that is the player's lead.
    house.pointHouse = root.AddChild("Post", {0, 0, 4 - LodgeSize.y});
    house.pointPlacePlayer = root.AddChild("DrawPlace", {0, 0.1f, -8});
    house.placeBot = root.AddChild("BotPlace", {5, 0, -4});
    Level::Zone(root, "HomeZone", {0, 0, -LodgeSize.y / 2}, {LodgeSize.x, 10, LodgeSize.y});
    Level::Zone(root, "WakeZone", {0, 0, RoadHalfWidth}, {GuardHouseSpacing - 2, 12, 2 * RoadHalfWidth});
    Level::Lodge(root, "Lodge", {0, 0, -LodgeSize.y / 2}, 0, {.size = LodgeSize});
    return house;
}

}  // namespace

void AddRoad(Object& map, fyGameController& controller) {
    Object& road = map.AddChild("Road");
    auto& houses = road.Add<HouseNpcManager>();
    controller.houseNpcManager = houses;
    for (int id = 0; id < GuardHouseCount; ++id) houses.allHouseNpcs.emplace_back(AddGuardHouse(road, id));
}

}  // namespace Fendly
