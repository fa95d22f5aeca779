/*
 * Builds the scenery that stands still: the walled beach with its props and ground hint, the
 * places where the player and the rivals start, and the sea, hills and storm around them.
 * AddVillage fills in fields of the level's tutorial manager and map controller, so both have to
 * be set before it runs; AddSkyline needs only the map. What stands on both sides is made by a
 * loop over Sides, whose sign mirrors x.
 */
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/world/tutorial_manager.h"

namespace Vannoch {

namespace {

using namespace Art::Level;
using namespace Layout;

constexpr float Sides[] = {-1, 1};
constexpr float SeaLevel = -2.8f;
constexpr Color Coral = Color::Hex(0xff6f5e), Chalk = Color::Hex(0xfff7e6), Lagoon = Color::Hex(0x1fc7d4);
// For thin slabs laid on the ground: they are not solid, so a walker is carried by the ground and
// can't catch on their edges.
constexpr Options Paving{.solid = false, .castsShadow = false};

void AddBeach(Object& village) {
    Ground(village, {-VillageHalfWidth - 10, -VillageDepth - 10}, {VillageHalfWidth + 10, 0},
           {.color = Color::Hex(0xfbdf9c), .pattern = Pattern::Speckle, .patternStrength = 0.07f});
    const Material Boardwalk{.color = Color::Hex(0xe2a869), .pattern = Pattern::Planks, .patternStrength = 0.1f};
    // The lengths of 27 and 2 are centred on -15.5 and -1, so the boardwalk covers z from -29 to
    // -2 and the finish line from -2 to 0. Move or stretch one and the other has to follow, or
    // they gap or overlap.
    Block(village, "Boardwalk", {0, 0.02f, -15.5f}, {11, 0.1f, 27}, Boardwalk, Paving);
    Block(village, "FinishLine", {0, 0.03f, -1}, {2 * LaneHalfWidth, 0.1f, 2},
          {.color = Chalk.Darker(0.3f), .pattern = Pattern::Checker, .patternSize = 2, .patternStrength = 0.7f},
          Paving);

    const Material Stone{.color = Chalk, .pattern = Pattern::Bricks, .patternStrength = 0.06f};
    constexpr float Height = 2.2f;
    Wall(village, {-VillageHalfWidth, 0, -VillageDepth}, {VillageHalfWidth, 0, -VillageDepth}, Height, Stone, Lagoon);
    for (const float side : Sides) {
        const float x = side * VillageHalfWidth;
        Wall(village, {x, 0, -VillageDepth}, {x, 0, -0.8f}, Height, Stone, Lagoon);
        // The front wall starts 1.2 outside the lane's edge on each side, which leaves the opening
        // between village and lane. It meets the side wall at z = -0.8, so the two ends have to
        // change together.
        Wall(village, {side * (LaneHalfWidth + 1.2f), 0, -0.8f}, {x, 0, -0.8f}, Height, Stone, Lagoon);
        Prop(village, "lighthouse", {side * (LaneHalfWidth + 4), 0, 1.8f}, {.color = Coral});
        // The palms stand 3 to 8 outside the wall, which keeps them on the sand: the ground
        // reaches 10 past it.
        Scatter(village, {x + side * 3, 0, -VillageDepth}, {x + side * 8, 0, -4},
                {.kinds = {"palm"}, .count = 5, .smallest = 1.6f, .largest = 2.2f});
        // The list gives the places for side 1; for side -1 both x and the turn change sign. So
        // {15, 0, -58} gives a palm at x = 15 turned by 105 degrees and one at x = -15 turned by
        // -105.
        for (const Vec3& place : {Vec3{40, 0, -5}, Vec3{15, 0, -58}, Vec3{42, 0, -57}}) {
            Prop(village, "palm", place * Vec3{side, 1, 1}, {.yaw = place.x * side * 7, .scale = 1.5f});
        }
    }
    Scatter(village, {-VillageHalfWidth, 0, -VillageDepth - 8}, {VillageHalfWidth, 0, -VillageDepth - 3},
            {.kinds = {"palm"}, .count = 8, .smallest = 1.6f, .largest = 2.2f});
    Prop(village, "parasol", {-27, 0, -42}, {.scale = 1.3f, .color = Lagoon});
    Prop(village, "parasol", {-33, 0, -48}, {.scale = 1.3f, .color = Coral});
    Prop(village, "sandcastle", {-23, 0, -50});
}

/// Stretched like a road marking, so that it reads from the start on the narrowest screen too.
Object& AddGroundHint(Object& village) {
    auto& hint = Label(village, "GroundHint", {0, 0.06f, -4.2f}, "GRAB A ZIBBIT!", 1.25f, Art::Hue::Yellow);
    // A billboard turns to face the camera, which would undo the rotation that lays the text flat.
    // After that rotation the text's own y runs along the ground, so the 2.4 below lengthens it in
    // the direction of the lane.
    hint.billboard = false;
    hint.transform().SetLocalRotation(Euler(90, 0, 0));
    hint.transform().SetLocalScale({1, 2.4f, 1});
    // Hidden from the start; AddVillage passes it to the tutorial manager.
    return hint.object().SetActive(false);
}

}  // namespace

void AddVillage(Object& map, Vh_GameController& level) {
    Object& village = map.AddChild("Village");
    AddBeach(village);
    level.tutorialManager->groundHint = AddGroundHint(village);
    Prop(village, "stall", UpgradePad.position + Vec3{0, 0, -5.5f}, {.color = Lagoon});
    Sign(village, {11.2f, 0, -1.2f}, 180, "Wave coming?\nJump in a green pit!", Coral, {6, 2.2f});

    auto& places = *level.mapController;
    places.posSpawnPlayer = village.AddChild("PlayerStart", PlayerStart.position, Yaw(PlayerStart.yaw));
    places.posShop = village.AddChild("ShopWindow", ShopWindow);
    // One place for each entry, in the order of RivalStarts, so the table alone sets how many
    // there are.
    for (const Vec3& start : RivalStarts) places.posSpawnAIPlayer.push_back(village.AddChild("RivalStart", start));
    AddProgressPlaces(village, level);
}

void AddSkyline(Object& map) {
    Object& skyline = map.AddChild("Skyline");
    Water(skyline, {-600, -600}, {600, 1000}, SeaLevel, Lagoon);
    for (const float side : Sides) {
        Scatter(skyline, {side * 140, SeaLevel, -160}, {side * 220, SeaLevel, 420},
                {.kinds = {"hill", "hill", "mountain"},
                 .count = 9,
                 .smallest = 0.7f,
                 .largest = 1.3f,
                 .color = Color::Hex(0x45c98a)});
        Scatter(skyline, {side * 60, 26, -60}, {side * 120, 46, 300},
                {.kinds = {"balloon", "cloud", "cloud"}, .count = 6, .smallest = 1.1f, .largest = 1.6f});
        // A dark mountain on each side, level with the line where the waves start.
        Prop(skyline, "mountain", {side * 62, SeaLevel, WaveStart.z},
             {.yaw = side * 70, .color = Color::Hex(0x4a4478)});
    }
    Scatter(skyline, {-150, SeaLevel, -220}, {150, SeaLevel, -180},
            {.kinds = {"hill"}, .count = 4, .color = Color::Hex(0x45c98a)});

    // The storm that makes the waves shows through the haze, as they do.
    Object& storm = skyline.AddChild("Storm");
    Scatter(storm, {-60, 52, WaveStart.z - 20}, {60, 66, WaveStart.z + 20},
            {.kinds = {"storm_cloud"}, .count = 6, .smallest = 2.2f, .largest = 3});
    // The clouds have a parent of their own, so this loop reaches them and leaves the hills and
    // balloons as they are. It has to follow Scatter, which makes them.
    for (const auto& cloud : storm.FindAllInChildren<MeshRenderer>()) {
        cloud->EditMaterial().fogged = false;
        cloud->isStatic = false;
    }
}

}  // namespace Vannoch
