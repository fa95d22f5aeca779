#include <memory>
#include <vector>

#include "art/level/level.h"
#include "art/ui/theme.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/lands.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/rivals/guard_triggers.h"
#include "modes/fendly/world/guard_house.h"
#include "modes/fendly/world/signs.h"
#include "modes/shared/map_tools.h"

namespace Fendly {
namespace {

using namespace Art;
using namespace Layout;

constexpr Vec2 LodgeSize{20, 24};  // metres inside: along the road, and away from it

/// Metres by which a wake zone lies past its door. A catch is then made at the door or beyond it, so that the camera,
/// which trails the guard on the plaza's side, comes in through the doorway and not through the wall.
constexpr float WakeZoneShift = 13;

/// The sign of a guard house's local X that points back to the plaza.
constexpr float TowardsPlaza(int id) {
    return id % 2 ? -1 : 1;
}

void AddLodge(Object& root, int id, const Land& land) {
    constexpr int Grandeur[GuardHouseCount] = {0, 0, 1, 1, 1, 2, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    const Level::LodgeLook look{.wall = land.houseWalls.at(id % Land::HouseCount),
                                .roof = land.houseRoofs.at(id % Land::HouseCount),
                                .grandeur = Grandeur[id],
                                .size = LodgeSize,
                                .height = 8 + 0.4f * static_cast<float>(id),
                                .doorWidth = 15};
    Level::Lodge(root, "Lodge", {0, 0, -LodgeSize.y / 2}, 0, look);
    Level::Block(root, "Doormat", {0, 0.04f, 2.6f}, {look.doorWidth, 0.1f, 5.2f}, land.paving,
                 {.solid = false, .castsShadow = false});
    const float towardsPlaza = TowardsPlaza(id);
    Level::Prop(root, "bed", {-2.5f * towardsPlaza, 0, 4.5f - LodgeSize.y}, {.scale = 1.2f, .color = look.roof});
    Level::Prop(root, "chest", {6.5f * towardsPlaza, 0, 2.5f - LodgeSize.y},
                {.yaw = -20 * towardsPlaza, .scale = 1 + 0.25f * Grandeur[id]});

    // It hangs out over the verge, square to the road, so that a rider reads it well before the door.
    Object& board = root.AddChild("Signboard", {towardsPlaza * 14.5f, 0, 0.5f}, Yaw(90 * towardsPlaza));
    auto& sign = board.Add<GuardSign>();
    sign.houseId = id;
    sign.lettering = Level::Sign(board, {}, 0, "", Hue::Slate, {8.5f, 3.6f});
    sign.podium = board.AddChild("Podium", {-towardsPlaza * 2, 6, 0});
    sign.podium->SetLocalScale(1.8f);
    Cobrin::DestroyAllBoxColliders(board);  // a post must not end an escape along the wall
}

/// The wall from the house before on the same side, and after the last on a side to the end of the road.
void AddWalls(Object& road, int id, const Land& land) {
    const Vec3 door = GuardHouseDoor(id).position, corner = Axis::Forward * (LodgeSize.x / 2 + 1);
    const auto wall = [&](Vec3 from, Vec3 to) {
        // Its posts stand higher than the wall, and in front of a player who climbs onto it by a lodge's corner.
        Common::MarkSeeThrough(Level::Wall(road, from, to, WallHeight, land.wall, land.trim), {"Post"});
    };
    wall(id < 2 ? Vec3{door.x, 0, 0} : GuardHouseDoor(id - 2).position + corner, door - corner);
    if (id + 2 >= GuardHouseCount) wall(door + corner, {door.x, 0, RoadLength});
}

/// Local +Z leads out of the door and across the road.
HouseNpc& AddGuardHouse(Object& road, int id, const Land& land) {
    const Spot door = GuardHouseDoor(id);
    Object& root = road.AddChild(fmt::format("GuardHouse{}", id), door.position, Yaw(door.yaw));
    auto& house = root.Add<HouseNpc>();
    house.idHouse = id;
    // The guard starts a chase from the very back, as the player crosses the doorstep: that is the player's lead.
    house.pointHouse =
        root.AddChild("Post", {-7.5f * TowardsPlaza(id), 0, 2.5f - LodgeSize.y});  // by the bed, clear of the draw
    house.pointPlacePlayer = root.AddChild("DrawPlace", {0, 0.1f, -8});
    house.placeBot = root.AddChild("BotPlace", {5, 0, -4});
    house.npcHome =
        Level::Zone(root, "HomeZone", {0, 0, -LodgeSize.y / 2}, {LodgeSize.x, 10, LodgeSize.y}).Add<NpcHomeTrigger>();
    house.npcZone = Level::Zone(root, "WakeZone", {-WakeZoneShift * TowardsPlaza(id), 0, RoadHalfWidth},
                                {GuardHouseSpacing - 2, 12, 2 * RoadHalfWidth})
                        .Add<NpcZoneTrigger>();
    AddLodge(root, id, land);
    AddWalls(road, id, land);
    // Most of the lodges are built after the rest of the map, which marks the lintels of those before them.
    Common::MarkSeeThrough(root, {"Lintel"});
    return house;
}

}  // namespace

void AddRoad(Object& map, fyGameController& controller) {
    Object& road = map.AddChild("Road");
    auto& houses = road.Add<HouseNpcManager>();
    controller.houseNpcManager = houses;
    const auto lands = std::make_shared<const std::vector<Land>>(LoadLands());
    for (int number = 0; const Land& land : *lands) AddLand(road, land, number++);
    const auto addHouses = [&road, &houses, lands](int from, int to) {
        for (int id = from; id < to; ++id) {
            houses.allHouseNpcs.emplace_back(AddGuardHouse(road, id, lands->at(id / Land::HouseCount)));
        }
    };
    // The first third of the houses comes with the lands, the rest in a piece of its own: asked for last, it is made
    // in this order whether the scene is built at once or over several frames.
    constexpr int WithTheLands = GuardHouseCount / 3;
    addHouses(0, WithTheLands);
    map.scene().AddPart([addHouses] { addHouses(WithTheLands, GuardHouseCount); });
}

}  // namespace Fendly
