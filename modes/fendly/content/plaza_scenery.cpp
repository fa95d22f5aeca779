/*
 * Dresses the plaza in the look of the first land: ground and streets, outer walls with the arch
 * to the road, planting, balloons and the rivals' stall. All of it hangs under one "Scenery"
 * object with no offset, so the numbers are plaza coordinates. The flat pieces are stacked by
 * small steps in height, from kerbs at 0.01 up to the spawn disc at 0.08, and that order decides
 * which one shows where they overlap. Most measures are tied to the pads, walls and houses in
 * Layout, and have to move with them.
 */
#include "art/level/level.h"
#include "art/ui/theme.h"
#include "hub/kit/labels.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/lands.h"

namespace Fendly {
namespace {

using namespace Art;
using namespace Layout;

constexpr float Sides[] = {-1, 1};
// For flat pieces on the ground: they neither block movement nor cast shadows.
constexpr Level::Options Paint{.solid = false, .castsShadow = false};

void AddPaving(Object& root, const Land& meadow) {
    // Ends at z = 0, where the first land's ground begins.
    Level::Ground(root, {-CountryHalfWidth, -CountryHalfWidth - PlazaDepth}, {CountryHalfWidth, 0}, meadow.ground);
    // From one corner on the ground to the other. A street runs only a little way into the one it joins: paving laid
    // over paving is drawn twice, and where two met edge to edge a crack could show between them.
    const auto street = [&](Vec2 from, Vec2 to) {
        const Vec3 middle{(from.x + to.x) / 2, 0, (from.y + to.y) / 2};
        // The absolute value lets the corners come in any order. From (-8.5, 0) to (8.5, -35.5)
        // gives a size of 17 by 35.5 around z = -17.75.
        const Vec2 size = glm::abs(to - from);
        // The kerb is 0.6 metres wider than the street on each side and lies lower. Where two
        // streets join, the paving of one therefore covers the kerb of the other.
        Level::Block(root, "Kerb", middle + Axis::Up * 0.01f, {size.x + 1.2f, 0.1f, size.y + 1.2f}, {meadow.trim},
                     Paint);
        Level::Block(root, "Street", middle + Axis::Up * 0.025f, {size.x, 0.1f, size.y}, meadow.paving, Paint);
    };
    constexpr float Gate = 8.5f, Square = 38, Crossing = -35, Back = -43;  // edges of the streets
    // How far a street runs into the one it joins: the way from the gate stops at -35.5, half a
    // metre past the crossing's edge at -35.
    constexpr float Joint = 0.5f;
    street({-Gate, 0}, {Gate, Crossing - Joint});
    street({-Square, Crossing}, {Square, Back});
    for (const float side : Sides) street({side * (Square - 7), -13}, {side * Square, Crossing - Joint});
    for (const Vec3& pad : {BoxPad, UpgradePad}) {
        const float side = pad.x < 0 ? -1 : 1;
        // Starts half a metre inside the gate street and ends beyond the pad. For a pad at x =
        // 16.5 that is x = 8 to 21.025, while the pad itself spans 13.5 to 19.5.
        street({side * (Gate - Joint), pad.z - 4.5f}, {pad.x * 0.85f + side * 7, pad.z + 4.5f});
    }
    // Runs from z = -43 to -3, where the finish line begins; the lane of the first land takes over
    // at 0 with the same width and surface.
    Level::Block(root, "WayHome", {0, 0.04f, -23}, {LaneWidth, 0.1f, 40}, LaneSurface(meadow), Paint);
    // The rim is 5.2 across and the disc 4.4, which leaves a ring 0.4 wide showing.
    Level::Drum(root, "SpawnRim", Flat(Spawn.position) + Axis::Up * 0.06f, 5.2f, 0.1f, {Hue::Paper}, Paint);
    Level::Drum(root, "SpawnDisc", Flat(Spawn.position) + Axis::Up * 0.08f, 4.4f, 0.1f, {Hue::Blue}, Paint);
}

void AddWalls(Object& root, const Land& meadow) {
    const auto wall = [&](Vec3 from, Vec3 to) { Level::Wall(root, from, to, WallHeight, meadow.wall, meadow.trim); };
    wall({-PlazaHalfWidth, 0, -PlazaDepth}, {PlazaHalfWidth, 0, -PlazaDepth});
    for (const float side : Sides) {
        wall({side * PlazaHalfWidth, 0, -PlazaDepth}, {side * PlazaHalfWidth, 0, 0});
        // The front wall stops at the road's half width on both sides. That leaves an opening of
        // 28 metres, and the road's own walls start from these same two points.
        wall({side * PlazaHalfWidth, 0, 0}, {side * RoadHalfWidth, 0, 0});
    }
    const Material line{.color = Hue::Green, .pattern = Pattern::Checker, .patternSize = 2, .patternStrength = 0.25f};
    // Covers z = -3 to 1, so it laps over the seam between the plaza's ground and the road's. At
    // 0.08 it lies above both lanes.
    Level::Block(root, "FinishLine", {0, 0.08f, -1}, {2 * RoadHalfWidth, 0.1f, 4}, line, Paint);
    // Seen from across the plaza its banner stands high at the screen's side, where it gives way to the HUD's buttons.
    Common::LabelLayout::GivesWay(
        Level::Arch(root, {}, 180, 2 * RoadHalfWidth, 7.5f, meadow.name, meadow.trim, "SAFE ZONE"));
}

// Works outwards from the plaza: planting inside the walls first, then belts beyond them. Only the
// larger plants inside are marked solid here.
void AddGardens(Object& root, const Land& meadow) {
    for (const float side : Sides) {
        Level::Scatter(root, {side * 45, 0, -67}, {side * 61, 0, -44},
                       {.kinds = meadow.props, .count = 6, .smallest = 1.1f, .largest = 1.7f, .solid = true});
        Level::Scatter(root, {side * 50, 0, -11}, {side * 62, 0, -4}, {.kinds = {"tree"}, .count = 2, .solid = true});
        // A narrow strip against the front wall. It stays clear of the two pads, whose edges reach
        // z = -6.
        Level::Scatter(root, {side * 16, 0, -3}, {side * 40, 0, -1.8f},
                       {.kinds = {"flowers", "flowers", "bush"}, .count = 7, .smallest = 0.9f, .largest = 1.3f});
        // Beyond the front wall, and short of the first lodges, which begin near z = 26.
        Level::Scatter(root, {side * 22, 0, 5}, {side * 80, 0, 16},
                       {.kinds = meadow.props, .count = 6, .smallest = 1.3f, .largest = 2});
        Level::Scatter(root, {side * 72, 0, -85}, {side * 86, 0, 0},
                       {.kinds = {"pine", "tree"}, .count = 6, .smallest = 2, .largest = 3});
        Level::Scatter(root, {side * 120, 0, -130}, {side * 150, 0, 0},
                       {.kinds = {"hill"}, .count = 3, .smallest = 1.2f, .largest = 1.7f});
        Level::Scatter(root, {side * 10.5f, 0, -30}, {side * 22, 0, -16},
                       {.kinds = {"flowers"}, .count = 6, .color = side < 0 ? Hue::Pink : Hue::Paper});
        Level::Prop(root, "lamp", {side * 14, 0, -43.5f}, {.color = meadow.trim});
    }
    Level::Scatter(root, {-66, 0, -92}, {66, 0, -78},
                   {.kinds = {"pine"}, .count = 12, .smallest = 1.5f, .largest = 2.3f});
    // Still on the ground, which reaches back to z = -264.
    Level::Scatter(root, {-170, 0, -240}, {170, 0, -215}, {.kinds = {"mountain"}, .count = 5});
}

void AddSky(Object& root) {
    // Only the first entry names its type; the others take std::pair from it.
    for (const auto& [place, color] : {std::pair{Vec3{-52, 26, 70}, Hue::Red},
                                       {{60, 34, 120}, Hue::Purple},
                                       {{-40, 36, 300}, Hue::Orange},
                                       {{40, 38, -100}, Hue::Yellow}}) {
        Level::Prop(root, "balloon", place, {.color = color});
    }
}

void AddShop(Object& root) {
    // Turned by 180, so local +Z faces into the plaza and the parasol, at -1.2, stands behind the
    // counter.
    Object& stall = root.AddChild("Stall", Shop.position, Yaw(Shop.yaw));
    Level::Block(stall, "Counter", {0, 1.3f, 0}, {6, 1.3f, 1.6f},
                 {.color = Color::Hex(0xe0a45c), .pattern = Pattern::Planks, .patternSize = 2});
    Level::Prop(stall, "parasol", {0, 0, -1.2f}, {.scale = 1.5f});
    // The height of 1.3 is that of the counter, so that the sweets stand on it.
    Level::Prop(stall, "cupcake", {-1.6f, 1.3f, 0}, {.scale = 0.3f});
    Level::Prop(stall, "lollipop", {1.8f, 1.3f, 0}, {.scale = 0.3f, .solid = false});
    Level::Prop(stall, "crate", {4.4f, 0, -0.6f}, {.yaw = 20});
}

}  // namespace

void AddPlazaScenery(Object& plaza) {
    const Land meadow = LoadLands().front();
    Object& root = plaza.AddChild("Scenery");
    AddPaving(root, meadow);
    AddWalls(root, meadow);
    AddGardens(root, meadow);
    AddSky(root);
    AddShop(root);
}

}  // namespace Fendly
