/*
 * Places the plaza's extras under one "Props" object: red carpet, cauldron, lookout bench and boat
 * pond. The carpet and the cauldron are handed to the map manager and are built only if there is
 * one; the other two are built regardless. The helpers build the visible parts first and then link
 * them into the manager or into the component that works them. The pond also reaches outside its
 * own object, adding a follow script to the game's camera controller, which must exist by then.
 */
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "engine/physics/character_controller.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/props/toys.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/walker/third_person_move.h"

namespace Ormund {

namespace {

using namespace Art::Level;

constexpr Options Afloat{.isStatic = false, .solid = false};  // moves with the boat
constexpr Color Wood = Color::Hex(0xb97a4a), Cloth = Color::Hex(0xe2364c), Gold = Color::Hex(0xffd23f);

/// From the player's door to the road: the town's welcome, which the candy world does without.
void AddRedCarpet(Object& map, MapManager& manager) {
    // Loaded once, at the first call, and reused for later maps. The house id has to be one of 0
    // to 7, which HouseSpot can place.
    static const GameConfig config = GameConfig::Load();
    const Layout::Spot home = Layout::HouseSpot(config.playerHouseId);
    // The door is the side of the house that faces the road. A north house at z 31 has it at 31 -
    // 13 = 18 and the carpet's road end at 4.5, so the carpet is centred at 11.25 and is 13.5
    // long. A south house mirrors this with negative values, hence the abs for the length.
    const float door =
        home.position.z > 0 ? home.position.z - Layout::House::HalfDepth : home.position.z + Layout::House::HalfDepth;
    const float road = home.position.z > 0 ? Layout::RoadHalfWidth + 0.5f : -Layout::RoadHalfWidth - 0.5f;
    Object& carpet = map.AddChild("RedCarpet", {home.position.x, 0, (door + road) / 2});
    const float length = std::abs(door - road);
    Block(carpet, "Cloth", {0, 0.03f, 0}, {3, 0.03f, length},
          {.color = Cloth, .pattern = Pattern::Stripes, .patternStrength = 0.08f}, Decoration);
    for (const float side : {-1.7f, 1.7f}) {
        Block(carpet, "Edge", {side, 0.04f, 0}, {0.35f, 0.04f, length}, {.color = Gold}, Decoration);
        // Posts at the road's end only, where they stand in nobody's way.
        const float roadEnd = home.position.z > 0 ? -length / 2 + 0.6f : length / 2 - 0.6f;
        // The road lies towards -Z from a north house and towards +Z from a south one. With a
        // length of 13.5 the posts stand at -6.15 or 6.15, 0.6 in from the end of the cloth.
        Drum(carpet, "Post", {side, 1, roadEnd}, 0.22f, 1, {.color = Gold, .gloss = 0.7f}, Decoration);
        Drum(carpet, "Knob", {side, 1.2f, roadEnd}, 0.36f, 0.2f, {.color = Gold, .gloss = 0.7f}, Decoration);
    }
    // The manager gets the root of the carpet, so that cloth, edges and posts can be switched as
    // one.
    manager.RedCarpet = carpet;
}

/// A bench by the road that looks over it.
void AddLookout(Object& map, Layout::Spot spot) {
    Object& root = map.AddChild("Lookout", spot.position, Yaw(spot.yaw));
    const Material wood{.color = Wood, .pattern = Pattern::Planks, .patternStrength = 0.1f};
    Block(root, "Seat", {0, 0.55f, 0}, {2.6f, 0.12f, 0.8f}, wood, Decoration);
    Block(root, "Back", {0, 1.2f, -0.45f}, {2.6f, 0.6f, 0.12f}, wood, Decoration);
    for (const float x : {-1.1f, 1.1f})
        Block(root, "Leg", {x, 0.5f, 0}, {0.16f, 0.5f, 0.7f}, {.color = Wood.Darker(0.3f)}, Decoration);
    Prop(root, "flowers", {-2.2f, 0, 0});
    Prop(root, "flowers", {2.2f, 0, 0});
    Label(root, "Sign", {0, 2.6f, 0}, "LOOKOUT\nsit and look about", 0.42f);
    auto& bench = Zone(root, "Pad", {0, 0, 0.5f}, {2.4f, 2, 1.2f}).Add<LookoutBench>();
    bench.seat = root.AddChild("SeatPoint", {0, 0.1f, 0.15f});
    // Floats 7 ahead of the bench, on the side it faces, so that it is in view of someone seated,
    // and stays hidden at first.
    bench.hint = Label(root, "Hint", {0, 1, 7}, "Jump to stand up", 0.45f).object();
    bench.hint->SetActive(false);
}

/// A round pond with a toy boat, and a jetty from which it is sailed.
void AddBoatPond(Object& map, GameController& game, Vec3 centre) {
    constexpr float Radius = 6, RimHeight = 0.7f;
    Object& root = map.AddChild("BoatPond", centre);
    const Material stone{.color = Color::Hex(0xd9d2c5), .pattern = Pattern::Bricks, .patternStrength = 0.08f};
    Water(root, {-Radius, -Radius}, {Radius, Radius}, 0.15f);
    // Stone edges on four sides, a post at each corner.
    for (const float side : {-1.0f, 1.0f}) {
        // Each edge is 12.7 long and so reaches 6.35 from the middle, which is just the outer face
        // of its neighbours, 0.7 thick and centred at 6. The corners close without a gap.
        Block(root, "Edge", {0, RimHeight, side * Radius}, {2 * Radius + 0.7f, RimHeight, 0.7f}, stone);
        Block(root, "Edge", {side * Radius, RimHeight, 0}, {0.7f, RimHeight, 2 * Radius + 0.7f}, stone);
        for (const float other : {-1.0f, 1.0f})
            Drum(root, "Post", {side * Radius, RimHeight + 0.3f, other * Radius}, 1, RimHeight + 0.3f,
                 {.color = Color::Hex(0x4fc3f7)});
    }

    // Starts at 0.15, the height of the water above; change the two together or the boat will
    // hover or sink.
    Object& boatRoot = root.AddChild("ToyBoat", {0, 0.15f, 0});
    boatRoot.SetLayer(Art::Layers::Default);
    // The boat is driven by the same kind of component as a walker, with its own controller and
    // its own speed, turning and acceleration.
    auto& move = boatRoot.Add<pThirdPersonMove>();
    move._controller = boatRoot.Add<CharacterController>(0.7f, 0.9f);
    // A step this small, against a rim 0.7 high, keeps the boat from climbing out of the pond.
    move._controller->stepOffset = 0.05f;
    move._PlayerConfig.MoveSpeed = 4;
    move._PlayerConfig.RotationSmoothTime = 0.25f;
    move._PlayerConfig.SpeedChangeRate = 3;
    Block(boatRoot, "Hull", {0, 0.35f, 0}, {1, 0.35f, 1.8f}, {.color = Color::Hex(0xff8a5c), .gloss = 0.6f}, Afloat);
    Block(boatRoot, "Bow", {0, 0.35f, 1}, {0.7f, 0.3f, 0.5f}, {.color = Color::Hex(0xff8a5c), .gloss = 0.6f}, Afloat);
    Drum(boatRoot, "Mast", {0, 1.6f, 0.1f}, 0.1f, 1.3f, {.color = Wood}, Afloat);
    Block(boatRoot, "Sail", {0.02f, 1.5f, -0.1f}, {0.05f, 1, 0.8f}, {.color = Colors::White}, Afloat);

    // While it sails, the rig trails the boat instead of the player.
    auto& follow = game._CameraController->object().Add<CameraFollow>();
    follow.target = boatRoot;
    follow.offset = {0, 2.5f, -5};
    follow.followSpeed = 4;
    // Off from the start, as the rig belongs to the player until the boat sails. The dock below is
    // given this script along with the boat.
    follow.SetEnabled(false);

    // Centred at z -7.5 and 3 deep, the deck runs from -9 to -6 and so meets the pond's edge; a
    // change of either number opens a gap or pushes it over the water.
    Object& jetty = root.AddChild("Jetty", {0, 0, -Radius - 1.5f});
    const Material planks{.color = Wood, .pattern = Pattern::Planks, .patternStrength = 0.12f};
    Block(jetty, "Deck", {0, 0.25f, 0}, {2.4f, 0.25f, 3}, planks);
    auto& dock = Zone(jetty, "Pad", {0, 0.25f, 0}, {2, 2, 2.4f}).Add<ToyBoatDock>();
    dock.boat = move;
    dock.follow = follow;
    Label(jetty, "Sign", {0, 2.6f, 0}, "TOY BOAT\nstop on the jetty to sail it", 0.42f);
    // Hangs on the boat, not on the jetty, so that it travels along. It has no text until
    // something sets it.
    dock.label = Label(boatRoot, "Sailing", {0, 2.8f, 0}, "", 0.5f);
}

/// The witch's pot of the season, bubbling on the plaza.
void AddCauldron(Object& map, MapManager& manager, Vec3 at) {
    Object& root = map.AddChild("Cauldron", at);
    Drum(root, "Pot", {0, 1.4f, 0}, 2.6f, 1.4f, {.color = Color::Hex(0x3a3350), .gloss = 0.5f});
    Drum(root, "Rim", {0, 1.55f, 0}, 2.9f, 0.25f, {.color = Color::Hex(0x524870), .gloss = 0.6f});
    Drum(root, "Brew", {0, 1.6f, 0}, 2.3f, 0.05f, {.color = Color::Hex(0x7bff5a), .emission = Color::Hex(0x2a8a1a)},
         Decoration);
    // Angles in radians, about a third of a circle apart. At 2.1 the foot stands at x 0.86, z
    // -0.50.
    for (const float a : {0.0f, 2.1f, 4.2f})
        Block(root, "Foot", {std::sin(a) * 1, 0.3f, std::cos(a) * 1}, {0.3f, 0.3f, 0.3f},
              {.color = Color::Hex(0x2a2438)});
    Object& fumes = root.AddChild("Fumes", {0, 1.6f, 0});
    Art::AddEffect(fumes, "sparkle");
    auto& cauldron = root.Add<Cauldron>();
    cauldron.txtInfo = Label(root, "Info", {0, 3.4f, 0}, "WICKED BREW", 0.5f, Color::Hex(0xb4ff8a));
    manager.cauldron = cauldron;
}

}  // namespace

void AddProps(Object& map, GameController& root) {
    Object& props = map.AddChild("Props");
    if (root._mapManager) {
        AddRedCarpet(props, *root._mapManager);
        AddCauldron(props, *root._mapManager, {48, 0, 22});
    }
    // The bench faces its own +Z, so 180 degrees turns it towards -Z: from z 15 it looks at the
    // road, which runs along z 0.
    AddLookout(props, {{46, 0, 15}, 180});
    // Stands in the gap between houses 1 and 2. They are centred at x -26 and 26 and are 12 wide
    // to each side, which leaves -14 to 14 free; the pond with its edges takes about -8.4 to 4.4.
    AddBoatPond(props, root, {-2, 0, 32});
}

}  // namespace Ormund
