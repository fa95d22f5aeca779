/*
 * Builds the island of the hunt and connects what stands on it to the code that runs it. `AddMap`
 * makes the map manager and its spawners first, since the helpers store points and zones in them.
 * The towers and courses add their zibbit spots to a shared `Heights`, which `AddSpots` joins to
 * spots strewn on the meadow, so it must run after them. Bots get about by the navigation surface
 * and by links laid where walking is not enough. The meadow is at y = 0, and a block's position is
 * the middle of its top.
 */
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/model/model_builder.h"
#include "art/ui/hues.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/world_text.h"
#include "hub/content/kit.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/player/player_action.h"
#include "modes/dravik/progress/leaderboard.h"
#include "modes/dravik/rivals/spawn_bot_manager.h"
#include "modes/dravik/world/coin_machine.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/parkour.h"
#include "modes/dravik/world/spawn_manager.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Dravik {

using namespace Art;
namespace Kit = Art::Level;
using Common::AddProgressRing;

namespace {

// The hunt's own colours: a warm meadow under a lagoon sky, with teal and tangerine for what the player uses.
constexpr Color Turf = Color::Hex(0x8fd96b), Path = Color::Hex(0xf6d9a6), Tangerine = Color::Hex(0xff8a3d);
constexpr Color Lagoon = Color::Hex(0x2fc6c0), Berry = Color::Hex(0xd45fd0), Stone = Color::Hex(0xc9b8a8);
// For pieces that are only looked at, such as the plaza, the lanes and the cliff. They have no
// collider, so feet rest on the meadow under them and a raised edge trips nobody.
constexpr Kit::Options Paving{.solid = false, .castsShadow = false};

Material Solid(Color color, Pattern pattern = Pattern::None) {
    return {.color = color, .pattern = pattern, .patternSize = 3};
}

/// A way up or down that the bots cannot walk: they jump it. Its ends are in world space.
void AddLink(Object& parent, std::string name, Vec3 from, Vec3 to, bool bothWays = true) {
    parent.AddChild(std::move(name)).Add<NavLink>(from, to, bothWays);
}

/// A ring on the ground for a machine's zone. The root carries the trigger.
Kit::PadParts AddMachinePad(Object& parent, std::string name, Vec3 position, Color color, std::string label) {
    return Kit::Pad(parent, std::move(name), position, {.color = color, .label = std::move(label), .diameter = 5});
}

void AddIsland(Object& map) {
    const float size = 2 * Layout::HalfSize;
    Kit::Ground(map, {-Layout::HalfSize, -Layout::HalfSize}, {Layout::HalfSize, Layout::HalfSize},
                {.color = Turf, .pattern = Pattern::Grass, .patternSize = 6}, 0, 6);
    const auto cliff = [size](ModelBuilder& builder) {
        // The half turn about X makes the cone narrow downwards. It is 1.3 * 128 = 166.4 m across,
        // so that its rim reaches out past the sides of the meadow.
        builder.Add(Shapes::Cone({size * 1.3f, 40, size * 1.3f}, 10), {.at = Axis::Down * 26.0f,
                                                                       .turn = {180, 45, 0},
                                                                       .color = Color::Hex(0xc98f5a),
                                                                       .second = Color::Hex(0x7d5a9c),
                                                                       .mix = Mix::Gradient,
                                                                       .flat = true});
    };
    Kit::Show(map.AddChild("Cliff"), Kit::CachedMesh("hunt cliff", cliff), {}, Paving);

    // A thick plane far below: whoever falls off the island lands on it and is lost. It is solid, so that nothing
    // is ever put inside it.
    // Unseen walls keep a runner on the meadow; only a flight or a throw takes one over the edge.
    constexpr float WallHeight = 5, Edge = Layout::HalfSize + 0.5f;
    for (const Vec3& side : {Vec3{Edge, 0, 0}, Vec3{-Edge, 0, 0}, Vec3{0, 0, Edge}, Vec3{0, 0, -Edge}}) {
        // A wall on the east or west side runs along Z, the others along X. Each is 1 m thick and
        // centred at 64.5, so its inner face is at 64, the meadow's edge, and its length of 129 m
        // closes the corners.
        const bool alongZ = side.x != 0;
        Kit::Barrier(map, side + Vec3{0, WallHeight / 2, 0},
                     alongZ ? Vec3{1, WallHeight, 2 * Edge} : Vec3{2 * Edge, WallHeight, 1});
    }
    // Centred at -34 and 12 m thick, its top is at -28. The depth leaves a fast faller little
    // chance to pass through between two physics steps, and reaching 300 m to each side it catches
    // throws up to 236 m past the edge.
    Object& plane = map.AddChild("DeathPlane", {0, -34, 0});
    plane.Add<BoxCollider>(Vec3{600, 12, 600});
    plane.Add<PlaneDie>();

    // A fixed seed gives the same trees in the same places each time the map is built. Three
    // numbers are drawn for each prop, so one more draw would change all the props after it.
    RandomStream random(16);
    // Steps of 9 m from -61 to 56 give 14 props on each of the north, west and east sides. The
    // south side, where the player starts, stays open.
    for (float along = -Layout::HalfSize + 3; along < Layout::HalfSize; along += 9) {
        for (const auto& [x, z] : {std::pair{along, Layout::HalfSize - 3}, std::pair{-Layout::HalfSize + 3, along},
                                   std::pair{Layout::HalfSize - 3, along}}) {
            const bool tree = random.Value() < 0.5f;
            Kit::Prop(map, tree ? "palm" : "bush", {x, 0, z},
                      {.yaw = random.Range(0.0f, 360.0f), .scale = random.Range(1.0f, 1.5f)});
        }
    }
    Kit::Scatter(map, {-50, 0, -60}, {-25, 0, -20},
                 {.kinds = {"flowers", "flowers", "toadstool", "rock"}, .count = 14});
    Kit::Scatter(map, {20, 0, 35}, {58, 0, 58}, {.kinds = {"flowers", "flowers", "crystal", "rock"}, .count = 12});
    for (const Vec3& cloud : {Vec3{-80, 26, 60}, Vec3{90, 34, 20}, Vec3{10, 40, 110}, Vec3{-70, 20, -90}})
        Kit::Prop(map, "cloud", cloud, {.scale = 3});
    Kit::Prop(map, "lighthouse", {60, 0, 58}, {.yaw = 200, .scale = 1.3f});
}

void AddStart(Object& map) {
    const Vec3 start = Layout::Start.position;
    // The plaza is 0.2 m thick, but its top is only 2 cm above the meadow: enough to keep the two
    // surfaces from flickering through each other, too little to show feet sinking in.
    Kit::Block(map, "StartPlaza", start + Vec3{0, 0.02f, 4}, {16, 0.2f, 14}, {.color = Path, .pattern = Pattern::Tiles},
               Paving);
    Kit::Arch(map, start + Vec3{0, 0, 9}, 0, 14, 7, "ZIBBIT HUNT", Tangerine, "FIND THEM ALL");
    Kit::Sign(map, start + Vec3{-9, 0, 10}, 20, "Touch a zibbit to put it in your book!", Lagoon);
    Kit::Sign(map, start + Vec3{9, 0, 10}, -20, "Bots slap you away: keep moving!", Berry);
}

/// The two lanes that the walking zibbits take, both ways across the middle.
void AddLanes(Object& map, SpawnManager& spawner) {
    // `pointLoop` below holds both starts and then both ends, so a lane's end is two places after
    // its start: lane 1 starts at index 1, x = 50, and ends at index 3, x = -50.
    const float half = Layout::LaneLength / 2;
    for (const float z : {-Layout::LaneZ, Layout::LaneZ}) {
        Kit::Block(map, "Lane", {0, 0.03f, z}, {Layout::LaneLength + 4, 0.2f, 4},
                   {.color = Path, .pattern = Pattern::Stripes, .patternSize = 2}, Paving);
    }
    // Lane 0 runs east along the south lane, lane 1 west along the north one.
    spawner.pointLoop = {map.AddChild("LaneStart0", {-half, 0.05f, -Layout::LaneZ}),
                         map.AddChild("LaneStart1", {half, 0.05f, Layout::LaneZ}),
                         map.AddChild("LaneEnd0", {half, 0.05f, -Layout::LaneZ}),
                         map.AddChild("LaneEnd1", {-half, 0.05f, Layout::LaneZ})};
    Kit::Sign(map, {-half + 6, 0, 0}, 90, "Zibbits walk here!", Tangerine, {5, 2});
}

/// The places that lie above the meadow, with their spots.
struct Heights {
    // Where feet stand: two spots on the ladder tower, two on the hook tower, four on the plateau
    // and two on each of the five landings, 18 in all, in the order of building.
    std::vector<Vec3> spots;
};

void AddLadderTower(Object& map, Heights& heights) {
    const Vec3 base = Layout::LadderTower;
    const float top = Layout::LadderTowerHeight;
    Kit::Block(map, "LadderTower", base + Vec3{0, top, 0}, {7, top, 7}, Solid(Stone, Pattern::Bricks));
    Kit::Ladder(map, base + Vec3{0, 0, -3.5f}, top, 0, Tangerine);
    // The link starts 2.5 m out from the wall and ends 1.3 m in from the edge of the top, so both
    // ends are on open floor and not at an edge, where the navigation surface may not reach.
    AddLink(map, "LadderLink", base + Vec3{0, 0, -6}, base + Vec3{0, top, -2.2f});
    Kit::Label(map, "LadderHint", base + Vec3{0, top + 3.5f, -3}, "CLIMB!", 1, Tangerine);
    heights.spots.push_back(base + Vec3{-1.8f, top, 1.5f});
    heights.spots.push_back(base + Vec3{1.8f, top, 1.5f});
}

void AddHookTower(Object& map, Heights& heights) {
    const Vec3 base = Layout::HookTower;
    const float top = Layout::HookTowerHeight;
    Kit::Block(map, "HookTower", base + Vec3{0, top, 0}, {6, top, 6}, Solid(Color::Hex(0x8c7bd6), Pattern::Bricks));
    // A roof on four thin posts, for the hook to catch from below: a pull to its underside lands on the top.
    constexpr float RoofGap = 2.6f;  // metres: a little more than the player is tall
    // The height is that of the roof's top: 12 + 2.6 + 0.6 = 15.2. Being 0.6 m thick, it has its
    // underside at 14.6, which leaves the gap of 2.6 m over the floor.
    Kit::Block(map, "HookRoof", base + Vec3{0, top + RoofGap + 0.6f, 0}, {7, 0.6f, 7},
               Solid(Tangerine, Pattern::Stripes));
    for (const float x : {-3.2f, 3.2f})
        for (const float z : {-3.2f, 3.2f})
            Kit::Block(map, "Post", base + Vec3{x, top + RoofGap, z}, {0.3f, RoofGap, 0.3f}, Solid(Stone));
    Kit::Sign(map, base + Vec3{0, 0, 5}, 0, "Too high! Hook the roof to get up", Berry, {6, 2});
    heights.spots.push_back(base + Vec3{-1.3f, top, 0});
    heights.spots.push_back(base + Vec3{1.3f, top, 0});
}

void AddSpringPlateau(Object& map, Heights& heights) {
    const Vec3 base = Layout::SpringPlateau;
    const float top = Layout::PlateauHeight;
    Kit::Block(map, "Plateau", base + Vec3{0, top, 0}, {12, top, 12}, Solid(Color::Hex(0xe3a86b), Pattern::Planks));
    for (const float z : {-3.0f, 3.0f}) {
        const Vec3 at = base + Vec3{-9.5f, 0, z};
        const auto pad =
            Kit::Pad(map, "Spring", at, {.color = Lagoon, .label = "BOING!", .icon = Icon("up"), .diameter = 3});
        // The throw rises 9.6 m and the plateau is 9 m high, so a jump clears the edge by 0.6 m.
        // If the plateau is raised by more than that, the force must grow too.
        pad.root->Add<CoilMiniGame>().force = Layout::SpringForce;
        AddLink(map, "SpringLink", at, base + Vec3{-4.6f, top, z}, false);  // a spring throws up, never down
        Kit::Drum(*pad.root, "Coil", {0, 0.5f, 0}, 2.2f, 0.5f, Solid(Color::Hex(0xffe14a), Pattern::Stripes));
    }
    Kit::Ladder(map, base + Vec3{3, 0, -6}, top, 0, Lagoon);  // the slow way up
    AddLink(map, "LadderLink", base + Vec3{3, 0, -8.5f}, base + Vec3{3, top, -4.7f});
    for (const float x : {-3.0f, 3.0f})
        for (const float z : {-3.0f, 3.0f}) heights.spots.push_back(base + Vec3{x, top, z});
}

/// A gate and the steps behind it, shown once the gate is open.
void AddCourse(Object& map, int id, Heights& heights) {
    const float x = Layout::CourseX(id);
    // One colour for each of the `CourseCount` courses. The index is not checked, so a sixth
    // course needs a sixth colour here first.
    const Color color = std::array{Tangerine, Lagoon, Berry, Color::Hex(0x5aa9ff), Color::Hex(0xffc928)}[id];
    Object& gateRoot = map.AddChild(fmt::format("Gate{}", id), {x, 0, Layout::GateZ});
    auto& gate = gateRoot.Add<ButtonOpenParkour>();
    gate.id = id;
    gateRoot.Add<BoxCollider>(Vec3{4, 2.5f, 2}, Vec3{0, 1.25f, 0}).SetTrigger();
    Kit::Block(gateRoot, "Post", {0, 0.3f, 0}, {3.2f, 0.3f, 3.2f}, Solid(Stone), Paving);
    // Both looks of the button are built in the same place, one for a closed gate and one for an
    // open one. The gate holds a reference to each and so can swap them.
    gate.red = gateRoot.AddChild("Red");
    Kit::Drum(*gate.red, "Button", {0, 0.7f, 0}, 2.4f, 0.4f, {.color = Hue::Red, .emission = Hue::Red * 0.3f},
              Kit::Movable);
    Kit::Label(*gate.red, "Hint", {0, 3.2f, 0}, "STEP HERE TO OPEN", 0.55f, Hue::Red);
    gate.green = gateRoot.AddChild("Green");
    Kit::Drum(*gate.green, "Button", {0, 0.7f, 0}, 2.4f, 0.4f, {.color = Hue::Green, .emission = Hue::Green * 0.3f},
              Kit::Movable);
    Kit::Label(*gate.green, "Hint", {0, 3.2f, 0}, "OPEN", 0.6f, Hue::Green);

    // The course hangs from the map and not from the gate, so hiding it leaves the gate standing.
    // It stays at the map's origin, so its parts are placed in map coordinates, while those of the
    // gate are relative to `gateRoot`.
    Object& course = map.AddChild(fmt::format("Course{}", id));
    auto& parkour = course.Add<ParkourOnMap>();
    parkour.id = id;
    Object& route = course.AddChild("Route");  // the way up, step by step
    // The bots jump up from step to step as the player does; the jumps go with the course when it hides.
    Vec3 below{x - 1.5f, 0, Layout::FirstStepZ - Layout::StepSize / 2 - 1.3f};
    // Step 0 has its top at height 1.6, x - 1.5 and z = 28; step 1 at 3.2, x + 1.5 and z = 34.5;
    // step 3 reaches 6.4 at z = 47.5. Each block is as tall as its top is high, so it stands on
    // the ground.
    for (int step = 0; step < Layout::StepsPerCourse; ++step) {
        const float height = Layout::StepRise * static_cast<float>(step + 1);
        const Vec3 top{x + (step % 2 ? 1.5f : -1.5f), height,
                       Layout::FirstStepZ + Layout::StepPitch * static_cast<float>(step)};
        Kit::Block(course, "Step", top, {Layout::StepSize, height, Layout::StepSize}, Solid(color, Pattern::Checker),
                   Kit::Movable);
        route.AddChild(fmt::format("Step{}", step), top);
        AddLink(course, fmt::format("Jump{}", step), below, top, false);
        below = top;
    }
    const float topHeight = Layout::StepRise * static_cast<float>(Layout::StepsPerCourse + 1);
    // The landing's middle is at 28 + 26 + 1 = 55. The extra metre makes up for its depth of 6 m
    // against a step's 4: its front edge, at 52, is 2.5 m past the last step's back edge at 49.5,
    // the same gap as between steps.
    const float topZ = Layout::FirstStepZ + Layout::StepPitch * static_cast<float>(Layout::StepsPerCourse) + 1;
    // The landing stands whether or not the course is open, so that its zibbits are seen waiting up there.
    Kit::Block(map, "Landing", {x, topHeight, topZ}, {7, topHeight, 6}, Solid(color.Lighter(0.3f), Pattern::Tiles));
    Kit::Label(map, "Top", {x, topHeight + 5.5f, topZ + 2.5f}, fmt::format("COURSE {}", id + 1), 0.7f, color);
    route.AddChild("Landing", {x, topHeight, topZ - 1.5f});
    AddLink(course, "JumpLanding", below, {x, topHeight, topZ - 1.5f}, false);
    // Down is a drop off the landing's side, not the steps again.
    AddLink(course, "DropLanding", {x + 2.5f, topHeight, topZ}, {x + 5.5f, 0, topZ}, false);
    heights.spots.push_back({x - 1.8f, topHeight, topZ});
    heights.spots.push_back({x + 1.8f, topHeight, topZ});
    // The gate reaches its course through this list. The landing and its spots belong to the map
    // and stay out of it.
    gate._behaviours.emplace_back(parkour);
}

/// The meadow's own spots, strewn away from the lanes, the courses and the machines.
std::vector<Vec3> GroundSpots(int count) {
    // Tells whether a point keeps clear of what else is built. The first test drops a band of 4 m
    // to either side of each lane: z = -12 gives |12 - 10| = 2 and fails, z = 0 gives 10 and
    // passes. The second drops the courses, north of z = 18 and within 42 m of the middle line.
    // The rest are circles around the start, the machines and the towers, and a strip by the
    // offers.
    const auto clear = [](Vec3 p) {
        const auto away = [&](Vec3 c, float r) { return Distance(Vec3{p.x, 0, p.z}, Vec3{c.x, 0, c.z}) > r; };
        return std::abs(std::abs(p.z) - Layout::LaneZ) > 4 && !(p.z > Layout::GateZ - 3 && std::abs(p.x) < 42) &&
               away(Layout::Start.position, 9) && away(Layout::CoinMachine.position, 10) &&
               away(Layout::FuelStation.position, 7) && away(Layout::Rocket.position, 9) &&
               away(Layout::LadderTower, 7) && away(Layout::HookTower, 6) && away(Layout::SpringPlateau, 14) &&
               away(Layout::Leaderboard.position, 6) && p.x > Layout::OffersX + 5;
    };
    std::vector<Vec3> spots;
    RandomStream random(85);
    // Draws points until enough have passed. There is no limit to the tries, so `count` has to be
    // a number that the free meadow can hold at 7 m apart. The seed is fixed, so the same count
    // gives the same spots.
    while (std::ssize(spots) < count) {
        const Vec3 p{random.Range(-52.0f, 56.0f), 0, random.Range(-58.0f, 56.0f)};
        const bool spaced = std::ranges::all_of(spots, [&](Vec3 other) { return Distance(p, other) > 7; });
        if (clear(p) && spaced) spots.push_back(p);
    }
    std::ranges::sort(spots, {}, [](Vec3 p) { return Length(p - Layout::Start.position); });  // the nearest first
    return spots;
}

void AddSpots(Object& map, SpawnManager& spawner, const Heights& heights, int standing) {
    auto& list = map.AddChild("SpawnPoints").Add<ListPointSpawnRandom>();
    // The 18 high spots count towards the request: 40 leaves 22 for the meadow. A request for
    // fewer than 18 still gets all of the high ones.
    const int onGround = std::max(0, standing - static_cast<int>(heights.spots.size()));
    std::vector<Vec3> spots = GroundSpots(onGround);
    spots.insert(spots.end(), heights.spots.begin(), heights.spots.end());  // the rarest stand up high
    for (int i = 0; i < std::ssize(spots); ++i)
        list.spawnPoints.emplace_back(list.object().AddChild(std::to_string(i), spots[i] + Vec3{0, 0.05f, 0}));
    spawner.allPointSpawnRandom = list;
}

void AddCoinMachine(Object& map, Dk_GameController& game, SpawnCoinManager& coins) {
    const Layout::Spot at = Layout::CoinMachine;
    Object& root = map.AddChild("CoinMachine", at.position);
    root.SetRotation(Yaw(at.yaw));
    // The ring is 5 m wide and 3.8 m out, so it begins 1.3 m from the middle, right at the front
    // of the body, which is 2.6 m deep. The machine's component goes on the pad, because the
    // trigger is there.
    const auto pad = AddMachinePad(root, "CoinMachineZone", {0, 0, 3.8f}, Tangerine, "");
    auto& machine = pad.root->Add<CoinMachine>();
    machine.machineVisual = root.AddChild("Visual");
    const auto body = [](ModelBuilder& builder) {
        builder.Add(Shapes::Box({3.4f, 3.6f, 2.6f}, 0.25f), {.at = {0, 1.8f, 0}, .color = Berry});
        builder.Add(Shapes::Dome({3.2f, 2.4f, 2.4f}, 12), {.at = {0, 3.6f, 0}, .color = Color::Hex(0xbfeaff)});
        builder.Add(Shapes::Box({2.6f, 0.5f, 0.3f}, 0.1f), {.at = {0, 1.2f, 1.35f}, .color = Hue::Ink});
        builder.Add(Shapes::Box({0.9f, 0.9f, 0.4f}, 0.1f), {.at = {1.9f, 0.6f, 0}, .color = Tangerine});
    };
    Kit::Show(machine.machineVisual->object(), Kit::CachedMesh("coin machine", body), {}, Kit::Movable);
    root.Add<BoxCollider>(Vec3{3.4f, 4.8f, 2.6f}, Vec3{0, 2.4f, 0});
    machine.txtMachine = Kit::Label(root, "Label", {0, 8.2f, 0}, "", 0.7f, Hue::Yellow);
    // Type 0 goes to x = -0.9, type 1 to the middle and type 2 to 0.9. `machineCoins` is filled in
    // the enum's order.
    for (const CoinType type : EnumValues<CoinType>()) {
        const float x = (static_cast<float>(type) - 1) * 0.9f;
        Object& mounted = machine.machineVisual->object().AddChild("Mounted" + EnumName(type), {x, 2.8f, 1.35f});
        auto& coin = mounted.Add<CoinOnMap>();
        coin.type = type;
        coin.CanTween = false;
        // The quarter turn about X stands the drum on its edge, so that its round side faces out
        // of the machine.
        Kit::Drum(mounted, "Face", {0, 0.35f, 0}, 0.7f, 0.12f, {.color = CoinColor(type)}, Kit::Movable)
            .SetLocalRotation(Euler(90, 0, 0));
        machine.machineCoins.push_back(coin);
    }
    // The camera passes through it: it fades where it stands between the camera and the player, as the big props do.
    machine.machineVisual->object().Add<Common::SeeThrough>().fadesWhole = true;  // the coins in its face too
    machine.pointSpawnZibbit = root.AddChild("PointSpawnZibbit", {1.6f, 0.1f, 2.2f});
    machine.Collider = pad.trigger;
    machine.progressReward = AddProgressRing<ProgressReward>(*pad.ring);
    machine.eff = Art::AddEffect(*pad.root, "sparkle").object();
    // Above the dome, which would cut through it.
    Kit::Label(root, "Hint", {0, 6.8f, 0}, "Bring 3 coins, get a VIP zibbit!", 0.55f);

    auto& points = map.AddChild("CoinPoints").Add<ListPointCoin>();
    for (const Vec3& p : {Vec3{-40, 0.1f, -52}, Vec3{40, 0.1f, -28}, Vec3{-20, 0.1f, 2}, Vec3{24, 0.1f, 2},
                          Vec3{-44, 0.1f, 20}, Vec3{44, 0.1f, 30}, Vec3{-8, 0.1f, -20}, Vec3{56, 0.1f, 50}})
        points._botPoints.emplace_back(points.object().AddChild("CoinPoint", p));
    coins.listPointCoin = points;
    game.coinMachine = machine;
}

void AddFuelStation(Object& map) {
    const Layout::Spot at = Layout::FuelStation;
    Object& root = map.AddChild("FuelStation", at.position);
    root.SetRotation(Yaw(at.yaw));
    const auto pump = [](ModelBuilder& builder) {
        builder.Add(Shapes::Box({1.8f, 3.2f, 1.4f}, 0.2f), {.at = {0, 1.6f, 0}, .color = Hue::Red});
        builder.Add(Shapes::Box({1.4f, 0.9f, 0.2f}, 0.1f), {.at = {0, 2.4f, 0.72f}, .color = Color::Hex(0xbfeaff)});
        builder.Add(Shapes::Box({2.6f, 0.3f, 2.2f}, 0.1f), {.at = {0, 3.6f, 0}, .color = Hue::Yellow});
        builder.Add(Shapes::Cylinder({0.2f, 1.4f, 0.2f}, 6), {.at = {1.05f, 1.6f, 0.3f}, .color = Hue::Ink});
    };
    Kit::Show(root.AddChild("Pump"), Kit::CachedMesh("fuel pump", pump), {});
    root.Add<BoxCollider>(Vec3{1.8f, 3.6f, 1.4f}, Vec3{0, 1.8f, 0});
    const auto pad = AddMachinePad(root, "FuelZone", {0, 0, 3.2f}, Hue::Red, "");
    auto& station = pad.root->Add<FuelStation>();
    station.progressReward = AddProgressRing<ProgressReward>(*pad.ring);
    station.txtCoolDown = Kit::Label(root, "Countdown", {0, 5.4f, 0}, "", 0.9f, Hue::Yellow);
    station.effZone = Art::AddEffect(*pad.root, "sparkle").object();
    Kit::Label(root, "Hint", {0, 4.4f, 0}, "Take fuel to the rocket!", 0.55f);
}

FuelTankRocket& AddRocket(Object& map) {
    const Layout::Spot at = Layout::Rocket;
    Object& root = map.AddChild("Rocket", at.position);
    root.SetRotation(Yaw(at.yaw));
    Kit::Drum(root, "LaunchPad", {0, 0.5f, 0}, 7, 0.5f, Solid(Stone, Pattern::Studs));
    // The body stands on the 0.5 m launch pad as an object of its own. It alone is given to the
    // tank as the rocket, so the pad, the zone and the labels stay behind when it moves, while the
    // smoke, attached to it below, goes along.
    Object& body = root.AddChild("Body", {0, 0.5f, 0});
    const auto rocket = [](ModelBuilder& builder) {
        // Each pair is a radius and a height, from the tail up to the nose. The radius is 0 at
        // both ends, which closes the hull.
        const std::array<Vec2, 7> profile{
            {{0, 0}, {1.1f, 0.3f}, {1.3f, 2}, {1.3f, 5}, {1, 6.6f}, {0.45f, 7.6f}, {0, 8}}};
        builder.Add(Shapes::Lathe(profile, 12), {.color = Colors::White});
        builder.Add(Shapes::Cylinder({2.7f, 0.6f, 2.7f}, 12), {.at = {0, 4.2f, 0}, .color = Tangerine});
        builder.Add(Shapes::Ball({1, 1, 0.4f}, 8), {.at = {0, 5.3f, 1.15f}, .color = Lagoon});
        // Place and turn use the same angle, so each of the three fins keeps the same side to the
        // hull.
        for (const float yaw : {0.0f, 120.0f, 240.0f})
            builder.Add(Shapes::Wedge({0.25f, 1.8f, 1.4f}),
                        {.at = Yaw(yaw) * Vec3{0, 0.9f, -1.4f}, .turn = {0, yaw, 0}, .color = Tangerine});
    };
    Kit::Show(body, Kit::CachedMesh("rocket", rocket), {}, Kit::Movable);
    const auto pad = AddMachinePad(root, "RocketZone", {0, 0, 6.2f}, Lagoon, "");
    auto& tank = pad.root->Add<FuelTankRocket>();
    tank.rocket = body;
    tank.progressReward = AddProgressRing<ProgressReward>(*pad.ring);
    tank.txtFuel = Kit::Label(root, "Fuel", {0, 10.5f, 0}, "", 1.1f, Hue::Yellow);
    Kit::Label(root, "Title", {0, 11.8f, 0}, "Bring fuel: a full rocket drops a VIP zibbit!", 0.6f, Colors::White);
    tank.effRocket = Art::AddEffect(body, "smoke").object();
    tank.effZone = Art::AddEffect(*pad.root, "sparkle").object();
    return tank;
}

void AddBots(Object& map, SpawnBotManager& bots) {
    auto& points = map.AddChild("BotPoints").Add<ListPointBot>();
    // Seven columns from -45 to 45 and three rows make 21 points. The steps of 15 are exact in a
    // float, so the last column is not lost to rounding.
    for (float x = -45; x <= 45; x += 15)
        for (const float z : {-40.0f, -2.0f, 30.0f})
            points._botPoints.emplace_back(points.object().AddChild("BotPoint", {x, 0.1f, z}));
    bots.listPointBot = points;
    bots.botParent = map.AddChild("Bots");
}

/// The meadow and every top that a bot can reach by a link. The hook tower's top is left out: only the hook gets there.
Ref<NavSurface> AddNavigation(Object& map) {
    constexpr float Ceiling = Layout::HookTowerHeight - 0.5f;
    // The tops that bots use are at 9, 8 and 1.6 * 5 = 8 m, under the ceiling of 11.5. Raising one
    // past it stops the build, where otherwise the bots would lose that top without a word.
    static_assert(Layout::PlateauHeight < Ceiling && Layout::LadderTowerHeight < Ceiling &&
                  Layout::StepRise * (Layout::StepsPerCourse + 1) < Ceiling);
    auto& surface = map.Add<NavSurface>();
    // The bounds start 1 m under the meadow, far above the death plane's top at -28, so the bots
    // get no floor down there.
    surface.settings = {
        .layers = LayerMask::Of(Layers::Ground, Layers::Barrier),
        .bounds = Bounds{{-Layout::HalfSize, -1, -Layout::HalfSize}, {Layout::HalfSize, Ceiling, Layout::HalfSize}}};
    return surface;
}

void AddBoard(Object& map) {
    const Shared::BoardLook look{"Leaderboard", "TOP HUNTERS", "book", Lagoon};
    Shared::AddLeaderboard<DkLeaderBoardManager>(map, Layout::Leaderboard, look).abbreviatesScores = false;
}

}  // namespace

void AddMap(Scene& scene, Dk_GameController& game, int standingSpots) {
    Object& map = scene.Add("Map");
    map.Add<Environment>(Kit::Sky("lagoon"));
    auto& manager = map.Add<Dk_MapManager>();
    game.mapManager = manager;
    manager.spawnManager = map.AddChild("ZibbitSpawner").Add<SpawnManager>();
    manager.spawnManager->parent = map.AddChild("Zibbits");
    manager.spawnCoinManager = map.AddChild("CoinSpawner").Add<SpawnCoinManager>();
    manager.spawnBotManager = map.AddChild("BotSpawner").Add<SpawnBotManager>();

    AddIsland(map);
    AddStart(map);
    AddLanes(map, *manager.spawnManager);
    Heights heights;
    AddLadderTower(map, heights);
    AddHookTower(map, heights);
    AddSpringPlateau(map, heights);
    for (int id = 0; id < Layout::CourseCount; ++id) AddCourse(map, id, heights);
    AddSpots(map, *manager.spawnManager, heights, standingSpots);
    AddCoinMachine(map, game, *manager.spawnCoinManager);
    AddFuelStation(map);
    manager.fuelTankRocket = AddRocket(map);
    AddStands(map);
    AddBoard(map);
    AddBots(map, *manager.spawnBotManager);
    manager.navSurface = AddNavigation(map);
    // Comes last, since it goes over what the map already holds: a prop added after it would be
    // left out.
    Common::MarkSeeThrough(map, Common::CrownedProps);
}

}  // namespace Dravik
