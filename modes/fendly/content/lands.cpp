/*
 * Lays the road beyond the plaza as a chain of lands, each taking its colours and props from one
 * row of a table and covering three guard houses. AddLand turns a land's number into a stretch of
 * z, and the helpers fill that same stretch with paving, far country and a garden opposite each
 * door. Neighbouring lands share the z of the gate between them, so the ground runs on without a
 * gap. The order of the rows matters: a row's index is its land number, and the plaza borrows the
 * look of the first.
 */
#include "modes/fendly/content/lands.h"

#include "art/level/level.h"
#include "hub/kit/labels.h"

namespace Fendly {
namespace {

using namespace Art;
using namespace Layout;

constexpr float Sides[] = {-1, 1};
constexpr float PavingWidth = 17;
constexpr Level::Options Paint{.solid = false, .castsShadow = false};

// Size and strength may be left out of a row and then fall back to 4 and 0.07; colour and pattern
// are asked for with no fallback.
Material ReadSurface(const Data& row) {
    return {.color = row.Get<Color>("color"),
            .pattern = row.Get<Pattern>("pattern"),
            .patternSize = row.Get("size", 4.0f),
            .patternStrength = row.Get("strength", 0.07f)};
}

void AddPaving(Object& root, const Land& land, float from, float to) {
    Level::Ground(root, {-PavingWidth / 2, from}, {PavingWidth / 2, to}, land.paving, 0.02f, 0.2f);
    // Drawn at 0.04, above the ground and the plaza's streets, so that the stripe shows on top of
    // the paving it crosses.
    Level::Block(root, "Lane", {0, 0.04f, (from + to) / 2}, {LaneWidth, 0.1f, to - from}, LaneSurface(land), Paint);
    for (const float side : Sides) {
        const Vec3 top{side * PavingWidth / 2, 0.06f, (from + to) / 2};
        Level::Block(root, "Kerb", top, {0.7f, 0.1f, to - from}, {land.trim}, Paint);
    }
}

/// What stands across the road from a guard's door, where the next house is far enough to leave room.
void AddGarden(Object& root, const Land& land, int houseId) {
    const Vec3 door = GuardHouseDoor(houseId).position;
    // The garden takes the side opposite the door. House 0 has its door at x = -14, z = 36, so its
    // garden lies at x = 19 to 38, z = 19 to 53. The next lodge on that side is centred on z = 72
    // and begins near 62, which leaves the garden clear of it.
    const float side = door.x > 0 ? -1 : 1;
    Level::Scatter(root, {side * (RoadHalfWidth + 5), 0, door.z - 17}, {side * (RoadHalfWidth + 24), 0, door.z + 17},
                   {.kinds = land.props, .count = 7, .smallest = 1.2f, .largest = 2.1f, .color = land.propColor});
    for (const float along : Sides) {
        // These stand at x = 12, inside the road's walls, 14 and 2 metres before the door, and are
        // not solid so that they can't stop anyone on the road.
        Level::Prop(root, land.roadside, {side * (RoadHalfWidth - 2), 0, door.z - 8 + 6 * along},
                    {.yaw = 180, .color = land.trim, .solid = false});
    }
}

void AddCountry(Object& root, const Land& land, float from, float to) {
    for (const float side : Sides) {
        // The insides of the lodges reach x = 38, so scattering from 46 outwards keeps these props
        // behind them.
        Level::Scatter(root, {side * 46, 0, from + 8}, {side * 70, 0, to},
                       {.kinds = land.props, .count = 6, .smallest = 2, .largest = 3, .color = land.propColor});
        Level::Scatter(
            root, {side * 110, 0, from + 25}, {side * 140, 0, to},
            {.kinds = {land.skyline}, .count = 3, .smallest = 1, .largest = 1.4f, .color = land.skylineColor});
    }
}

}  // namespace

// The two house colour lists need an entry for each of the land's houses: the lodges read them
// with at(id % HouseCount), which throws on a short list. A row without propColor leaves it empty,
// and the scatter calls pass that on as no colour.
Land Land::Read(const Data& row) {
    return {.name = row.Get<std::string>("name"),
            .ground = ReadSurface(row["ground"]),
            .paving = ReadSurface(row["paving"]),
            .wall = ReadSurface(row["wall"]),
            .trim = row.Get<Color>("trim"),
            .lane = row.Get<Color>("lane"),
            .houseWalls = row.Get<std::vector<Color>>("houseWalls"),
            .houseRoofs = row.Get<std::vector<Color>>("houseRoofs"),
            .props = row.Get<std::vector<std::string>>("props"),
            .propColor = row.Has("propColor") ? std::optional(row.Get<Color>("propColor")) : std::nullopt,
            .roadside = row.Get<std::string>("roadside"),
            .skyline = row.Get<std::string>("skyline"),
            .skylineColor = row.Get<Color>("skylineColor")};
}

Material LaneSurface(const Land& land) {
    return {.color = land.lane, .pattern = Pattern::Stripes, .patternStrength = 0.06f};
}

std::vector<Land> LoadLands() {
    return Data::Load("fendly/lands.json").As<std::vector<Land>>();
}

void AddLand(Object& road, const Land& land, int number) {
    const int first = number * Land::HouseCount, next = first + Land::HouseCount;
    // A gate stands half a spacing before a land's first house: before house 3, at z = 144, it is
    // at 126.
    const auto gateBefore = [](int house) { return GuardHouseDoor(house).position.z - GuardHouseSpacing / 2; };
    // True for land 4 alone, as 4 * 3 + 3 = 15, so the closing wall needs a table that reaches
    // that number.
    const bool isLast = next == GuardHouseCount;
    const float from = number == 0 ? 0 : gateBefore(first), to = isLast ? RoadLength : gateBefore(next);

    Object& root = road.AddChild(land.name);
    // The last land's ground runs 192 metres past the road's end, from 576 to 768, to carry the
    // skyline prop that stands 80 metres behind the wall.
    Level::Ground(root, {-CountryHalfWidth, from}, {CountryHalfWidth, isLast ? to + CountryHalfWidth : to},
                  land.ground);
    AddPaving(root, land, from, to);
    AddCountry(root, land, from, to);
    for (int house = first; house < next; ++house) AddGarden(root, land, house);
    // Land 0 gets no arch here because the plaza puts up one with that land's name at z = 0.
    if (number > 0) {
        Common::LabelLayout::GivesWay(
            Level::Arch(root, {0, 0, from}, 0, 2 * RoadHalfWidth + 10, 11, land.name, land.trim));
    }
    if (!isLast) return;
    Level::Wall(root, {-RoadHalfWidth, 0, to}, {RoadHalfWidth, 0, to}, 6, land.wall, land.trim);
    Level::Prop(root, land.skyline, {0, 0, to + 80}, {.scale = 1.6f, .color = land.skylineColor});
}

}  // namespace Fendly
