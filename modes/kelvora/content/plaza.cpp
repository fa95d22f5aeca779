/*
 * Builds the ground where the player starts, the zone that catches falls, and the scenery in the
 * sky round the tower. AddPlaza stacks thin layers of paving on the island, each a little higher
 * than the one below. AddSkyline strews props round the tower but keeps the view of the opening
 * flight clear. Random streams with fixed seeds make the scenery come out the same on each run.
 */
#include "art/layers.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/pieces.h"
#include "modes/kelvora/player/die_panel.h"

namespace Kelvora {

using namespace Art;

namespace {

constexpr Vec3 IslandCenter{22, 0, 46};
constexpr float IslandRadius = 78;  // metres
constexpr float CameraRoom = 24;    // metres round the start that no crown of leaves may fill
constexpr Color Turf = Color::Hex(0x7fe0a8), Blossom = Color::Hex(0xffa3d4), Lilac = Color::Hex(0xc3a6ff);
constexpr Kit::Options Paving{.solid = false, .castsShadow = false};

// Yaw 0 lies towards +Z and 90 towards +X: round the island's middle, yaw 90 at radius 78 gives
// (100, 0, 46).
Vec3 Around(Vec3 center, float yaw, float radius) {
    return center + Yaw(yaw) * Axis::Forward * radius;
}

void AddIsland(Object& plaza) {
    const float width = 2 * IslandRadius;
    Kit::Drum(plaza, "Island", IslandCenter, width, 4, {.color = Turf, .pattern = Pattern::Grass, .patternSize = 6},
              {.castsShadow = false});
    const auto build = [&](ModelBuilder& builder) {
        // The cone is 70 m high with its middle 39 m down, so it begins 39 - 35 = 4 m down, at the
        // underside of the island's drum.
        builder.Add(Shapes::Cone({width - 4, 70, width - 4}, 11), {.at = Axis::Down * 39.0f,
                                                                   .turn = {180, 0, 0},
                                                                   .color = Color::Hex(0xb88fd0),
                                                                   .second = Color::Hex(0x7a62b8),
                                                                   .mix = Mix::Gradient,
                                                                   .flat = true});
    };
    Kit::Show(plaza.AddChild("Rock", IslandCenter), Kit::CachedMesh("island rock", build), {}, Paving);

    RandomStream random(8);
    for (float yaw = 0; yaw < 360; yaw += 9) {
        const Color leaves = random.Value() < 0.6f ? Blossom : Lilac;
        const Vec3 place = Around(IslandCenter, yaw, IslandRadius - random.Range(4.0f, 13.0f));
        // The start lies about 54.6 m from the island's middle, and trees stand 65 to 74 m from
        // it, so those behind the start could come as close as some 10 m. A tree left out also
        // draws no scale, so a change to CameraRoom alters the trees that follow.
        if (Distance(place, Layout::Start) > CameraRoom) {
            Kit::Prop(plaza, "tree", place, {.yaw = yaw * 7, .scale = random.Range(1.0f, 1.6f), .color = leaves});
        }
        // Four degrees on from the tree, so that the bushes fill the gaps between the trunks.
        Kit::Prop(plaza, "bush", Around(IslandCenter, yaw + 4, IslandRadius - 3), {.yaw = yaw, .scale = 1.6f});
    }
    Kit::Scatter(plaza, {-34, 0, 30}, {-11, 0, 90},
                 {.kinds = {"flowers", "flowers", "toadstool", "bush"}, .count = 22});
    Kit::Scatter(plaza, {26, 0, -8}, {70, 0, 36}, {.kinds = {"flowers", "flowers", "toadstool", "rock"}, .count = 18});
}

void AddSquare(Object& plaza) {
    const Material tiles{.color = Color::Hex(0xffe2bd), .pattern = Pattern::Tiles, .patternSize = 5};
    const Material carpet{.color = Color::Hex(0xb79cff), .pattern = Pattern::Checker, .patternStrength = 0.07f};
    // The layers lie 1 cm apart in height, which keeps their surfaces from flickering through one
    // another. The kerb is 2 m larger than the square each way and so shows as a border 1 m wide.
    Kit::Block(plaza, "Kerb", {-1, 0.01f, 9}, {53, 0.2f, 41}, {Blossom}, Paving);
    Kit::Block(plaza, "Square", {-1, 0.02f, 9}, {51, 0.2f, 39}, tiles, Paving);
    Kit::Block(plaza, "Avenue", {0, 0.03f, 13}, {8, 0.2f, 43}, carpet, Paving);
    Kit::Arch(plaza, {0, 0, 23}, 180, 20, 7.5f, "SKY TOWER", Hue::Purple);
    // Arrows lie at z = 2, 7, 12, 17, 22 and 27, and stop short of the first corner at 30.
    for (float z = 2; z < Layout::FirstCorner.z; z += 5) AddArrow(plaza, {0, 0, z});
    for (const float x : {-26.0f, 24.0f}) {
        Kit::Prop(plaza, "lamp", {x, 0, 9}, {.color = Lilac.Darker(0.3f)});
        for (const float z : {-10.0f, 28.0f}) Kit::Prop(plaza, "tree", {x, 0, z}, {.color = Blossom});
    }
}

/// Shallow water below the first steps, so that they stand out from the grass.
void AddPond(Object& plaza) {
    // The middle is at z = 61, so the bank begins at 61 - 26.5 = 34.5, just where the avenue ends
    // (13 + 21.5). The water is 15 by 51 m and leaves 1 m of bank all round.
    const Vec3 middle = Layout::FirstCorner + Axis::Forward * 31.0f;
    Kit::Block(plaza, "Bank", middle + Axis::Up * 0.04f, {17, 0.2f, 53}, {Hue::Paper}, Paving);
    Kit::Water(plaza, {middle.x - 7.5f, middle.z - 25.5f}, {middle.x + 7.5f, middle.z + 25.5f}, 0.08f);
}

/// Whether something there would hide the tower from the opening flight.
bool BlocksTheIntro(Vec3 place) {
    constexpr float ClearAngle = 26;  // degrees
    // Compares bearings as seen from the tower, so the blocked part is a wedge of 26 degrees to
    // either side of the line to the flight's first point.
    return Angle(Flat(place - Layout::TowerCenter), Flat(Layout::IntroFlight.front() - Layout::TowerCenter)) <
           ClearAngle;
}

}  // namespace

void AddPlaza(Object& map) {
    constexpr float FallDepth = 24, Expanse = 4000;  // metres
    Object& plaza = map.AddChild("Plaza");
    AddIsland(plaza);
    AddSquare(plaza);
    AddPond(plaza);
    // Deep, so that no fall is fast enough to pass through it.
    Kit::Zone(plaza, "Abyss", Axis::Down * (FallDepth + 40), {Expanse, 40, Expanse})
        .SetLayer(Layers::Hazard)
        .Add<KvPlaneDie>();
}

void AddSkyline(Object& map) {
    constexpr float GoldenAngle = 137.5f;  // degrees; keeps neighbours in height apart
    Object& sky = map.AddChild("Skyline");
    RandomStream random(3);
    // Shared by all the calls below, so each kind carries on round the tower from where the last
    // one stopped.
    float yaw = 0;
    const auto strew = [&](std::string_view kind, int count, Vec2 heights, Vec2 radii, Vec2 scales,
                           std::vector<Color> colors) {
        // The yaw advances in the loop's header, so a prop that is skipped leaves its gap and does
        // not shift the bearings of the rest.
        for (int i = 0; i < count; ++i, yaw += GoldenAngle) {
            // Heights rise evenly and stop one step short of the upper bound: the last of 20
            // balloons between 25 and 255 hangs at 243.5.
            const float height = Lerp(heights.x, heights.y, static_cast<float>(i) / static_cast<float>(count));
            const Vec3 place = Around(Layout::TowerCenter, yaw, random.Range(radii.x, radii.y)) + Axis::Up * height;
            // Props at or below the plaza's level are kept on all sides, so the sea of clouds
            // underneath has no gap.
            if (height > 0 && BlocksTheIntro(place)) continue;
            Kit::Prop(sky, kind, place, {yaw, random.Range(scales.x, scales.y), colors[i % colors.size()], false});
        }
    };
    strew("cloud", 44, {-42, -26}, {90, 280}, {3.5f, 6}, {Colors::White});
    strew("cloud", 56, {15, 250}, {110, 240}, {1, 2.6f}, {Colors::White});
    strew("island", 30, {5, 240}, {115, 210}, {1.2f, 2.6f}, {Turf, Blossom, Lilac});
    strew("balloon", 20, {25, 255}, {70, 140}, {0.9f, 1.4f}, {Hue::Orange, Hue::Red, Hue::Blue, Hue::Yellow});
}

}  // namespace Kelvora
