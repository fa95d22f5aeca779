#include "modes/quarrow/content/course.h"

#include <variant>

#include <fmt/format.h>

#include "art/ui/hues.h"
#include "art/zibbits/zibbit.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/levels/map_controller.h"
#include "modes/quarrow/offers/map_offers.h"
#include "modes/quarrow/pets/pet_controller.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/player/player_movement.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/quarrow/progress/leaderboard.h"
#include "modes/shared/leaderboard/board_display.h"
#include "modes/shared/names.h"
#include "modes/shared/pet/pet_name_label.h"

namespace Quarrow {
namespace {

using namespace Art;

// Metres.
constexpr float Thickness = 1.2f;
constexpr float Edge = 1.2f;          // from a floor's edge to where a runner takes off or lands
constexpr float FallerDepth = 18;     // from the lowest floor to the top of the volume that catches fallers
constexpr float PlayerFallDepth = 5;  // below the lowest floor, a falling player is sent back to the start
constexpr Vec3 SignLedge{10, 0, 4};   // beside the start floor, across and along
constexpr float FallerThickness = 60;
constexpr float FallerMargin = 60;   // beyond the course on every side
constexpr float FallerDamage = 150;  // far more than a whole health bar
constexpr float DotDamage = 5, DotInterval = 0.5f;
constexpr float HookLayerHeight = 2.5f;  // of the hook's target blocks

const Color HazardGlow = Color::Hex(0xff3b30);

}  // namespace

Course::Course(Scene& scene, int courseLevel, const CourseLook& courseLook)
    : map(scene.Add("Map").SetActive(false)),
      controller(map.Add<MapController>()),
      look(courseLook),
      level(courseLevel),
      route(map.AddChild("Route")) {
    map.Add<Environment>(Kit::Sky(look.sky));
}

Material Course::Paint(float shade) const {
    return {.color = shade > 0 ? look.floor.Darker(shade) : look.floor, .pattern = look.pattern, .patternSize = 3};
}

void Course::Note(Vec3 point) {
    lowest = glm::min(lowest, point);
    highest = glm::max(highest, point);
}

Ref<AgentNode> Course::AddNode(Object& parent, Vec3 localPosition, Vec2 wait) {
    auto& node = parent.AddChild("Node", localPosition).Add<AgentNode>();
    node.nodeSetting.waitTime = wait;
    return node;
}

void Course::Link(Ref<AgentNode> from, Ref<AgentNode> to, NodeTraversalType type) {
    if (from && to) from->connections.push_back({.destinationNode = to, .traversalType = type});
}

void Course::Reach(Ref<AgentNode> entry, NodeTraversalType type) {
    Link(lastNode, entry, type);
}

void Course::Start(std::string_view sign) {
    constexpr float Length = 16, Width = 10;
    cursor = {0, 0, 0};
    Object& floor = Kit::Block(map, "StartFloor", {0, 0, Length / 2}, {Width, Thickness, Length}, Paint());
    Kit::Block(floor, "Trim", {0, -0.35f, 0}, {Width + 0.4f, 0.4f, Length + 0.4f}, {look.trim}, Kit::Decoration);
    lastFloor = floor;
    Note({-Width / 2, -Thickness, 0});
    Note({Width / 2, 0, Length});

    // The runners line up beside the player, not between the player and the camera behind, where one would stand
    // large across the view.
    controller.PlayerSpawnPos = map.AddChild("PlayerSpawn", {0, 0.1f, 6});
    for (const float x : {-4.2f, -2.4f, 2.4f, 4.2f})
        controller.AgentsSpawnPos.push_back(map.AddChild("AgentSpawn", {x, 0.1f, 6}));
    lastNode = AddNode(map, {0, 0, 8});
    const auto exit = AddNode(map, {0, 0, Length - Edge});
    Reach(exit, NodeTraversalType::Walk);
    lastNode = exit;
    route.AddChild("Walk", {0, 0, Length - Edge});
    Kit::Arch(map, {0, 0, 10}, 0, Width - 1, 6, "GO!", look.accent, fmt::format("COURSE {}", level));
    StartPet(Width, Length);
    // Read on the way from the start: its face looks back at the player, large enough to be read from the spawn, on a
    // ledge of its own beside the start floor so that it stands across none of the way ahead. It is on the right, as
    // the HUD's column of buttons is on the left and would lie over it on a narrow screen.
    if (!sign.empty()) {
        const Vec3 ledge{Width / 2 + SignLedge.x / 2, 0, Length - SignLedge.z / 2};
        Kit::Block(floor, "SignLedge", ledge - Vec3{0, 0, Length / 2}, {SignLedge.x, Thickness, SignLedge.z},
                   Paint(0.15f));
        Kit::Sign(map, ledge, 160, sign, look.accent, {6, 3});
    }
    cursor = {0, 0, Length};
}

void Course::StartPet(float width, float length) {
    // Each course has its own pet at the start, which sees the player off: it trots about him on the start floor and
    // waits at its edge when he runs on. Only that floor is walked, so only that floor is baked.
    const int kinds = EnumCount<PetType>() - 1;
    const auto kind = static_cast<PetType>(1 + (level - 1) % kinds);
    Object& root = map.AddChild("Pet", {3, 0.1f, 4}, Yaw(200));
    auto& pet = root.Add<PetController>();
    pet.petType = kind;
    pet.agent = root.Add<NavAgent>();
    pet.speedLow = pet.speedFast = 5;  // metres a second
    pet.agent->acceleration = 30;
    pet.agent->stoppingDistance = 0.3f;
    Object& model = root.AddChild("Model");
    model.SetLocalScale(0.45f);
    const auto& names = Art::ZibbitNames();
    Art::AddZibbit(model, {names[static_cast<std::size_t>(kind) * 7 % names.size()]});
    // Its name over it, so that it is not taken for a figure to pick up; it gives way where it would lie across the
    // player, as it would whenever the pet trots between him and the camera.
    Object& name = root.AddChild("Name", {0, 1.7f, 0});
    auto& text = name.Add<WorldText>(Shared::Spaced(fmt::format("{}", kind)),
                                     TextStyle{.size = 0.4f, .color = look.accent, .outline = 0.12f});
    text.cullDistance = 25;
    auto& label = name.Add<Shared::PetNameLabel>();
    label.text = text;
    label.pet = pet;
    controller.pets.push_back(pet);
    map.Add<NavSurface>().settings = {.layers = LayerMask::Of(Layers::Ground),
                                      .bounds = Bounds{{-width / 2, -1, 0}, {width / 2, 3, length}}};
}

Object& Course::Floor(float length, float width, float gap, float rise, float shift, Kit::Options options) {
    const Vec3 near = cursor + Vec3{shift, rise, gap};
    Object& floor =
        Kit::Block(map, "Floor", near + Vec3{0, 0, length / 2}, {width, Thickness, length}, Paint(), options);
    Kit::Block(floor, "Trim", {0, -0.35f, 0}, {width + 0.4f, 0.4f, length + 0.4f}, {look.trim}, Kit::Decoration);
    // Off a deck it is a jump, however near: the deck is not always there. The floor stays where it is, so it is a
    // plain one; only a jump onto a deck follows its node.
    const bool jumps = std::exchange(offDeck, false) || gap > 0.01f || rise > 0.3f;
    const auto entry = AddNode(map, near + Vec3{0, 0, std::min(Edge, length / 2)});
    Reach(entry, jumps ? NodeTraversalType::JumpToTarget : NodeTraversalType::Walk);
    if (jumps) route.AddChild("Leap", near + Vec3{0, 0, std::min(Edge + 0.5f, length / 2)});
    lastNode = entry;
    if (length > 2 * Edge + 0.5f) {
        const auto exit = AddNode(map, near + Vec3{0, 0, length - Edge});
        Reach(exit, NodeTraversalType::Walk);
        lastNode = exit;
        if (!quietExit) route.AddChild("Walk", near + Vec3{0, 0, length - Edge});
    }
    lastFloor = floor;
    cursor = near + Vec3{0, 0, length};
    Note(near + Vec3{-width / 2, -Thickness, 0});
    Note(cursor + Vec3{width / 2, 0, 0});
    return floor;
}

void Course::Steps(int count, float rise, float gap, float depth, float width) {
    for (int i = 0; i < count; ++i) {
        const float shift = (i % 2 == 0 ? 1.0f : -1.0f) * 1.2f;
        Floor(depth, width, gap, rise, shift - cursor.x);
    }
}

void Course::Ladder(float rise, float length) {
    constexpr float Width = 6, Foot = 3;
    // A floor to stand on before the wall, then the wall with the ladder on its face, then the top.
    Floor(Foot, Width);
    const Vec3 face = cursor;
    Object& wall = Kit::Block(map, "Wall", face + Vec3{0, rise, length / 2}, {Width, rise, length}, Paint(0.1f));
    Kit::Block(wall, "Trim", {0, 0, 0}, {Width + 0.4f, 0.4f, length + 0.4f}, {look.trim}, Kit::Decoration);
    Object& ladder = Kit::Ladder(map, face, rise, 0, look.accent);
    auto& rungs = ladder.Add<Quarrow::Ladder>();
    rungs.ladderCollider = ladder.Find<Collider>();
    Kit::Sign(map, face + Vec3{-Width / 2 - 1.2f, 0, -1.5f}, 210, "Climb the ladder!", look.accent, {4, 1.8f});

    // Runners spring up the face.
    const auto top = AddNode(map, face + Vec3{0, rise, Edge + 0.6f});
    Reach(top, NodeTraversalType::SpringJump);
    route.AddChild("Ladder", face + Vec3{0, 0, -0.45f});
    route.AddChild("Walk", face + Vec3{0, rise, Edge + 1});
    lastNode = top;
    const auto exit = AddNode(map, face + Vec3{0, rise, length - Edge});
    Reach(exit, NodeTraversalType::Walk);
    lastNode = exit;
    route.AddChild("Walk", face + Vec3{0, rise, length - Edge});
    lastFloor = wall;
    cursor = face + Vec3{0, rise, length};
    Note(face + Vec3{-Width / 2, 0, 0});
    Note(cursor + Vec3{Width / 2, 0, 0});
}

void Course::LaunchPlate(float rise, float gap) {
    constexpr float PlateLength = 6;
    // The plate lies in the way; nobody is to stop on the far side of it.
    quietExit = true;
    Object& floor = Floor(PlateLength, 6);
    quietExit = false;
    // Tall enough that a player who jumps onto it is thrown too.
    Object& plate = Kit::Zone(floor, "LaunchPlate", {0, 0, 0}, {3.4f, 2.5f, 3.4f});
    plate.Add<LaunchPressurePlate>();
    Kit::Drum(plate, "Plate", {0, 0.12f, 0}, 3.2f, 0.15f, {.color = look.accent, .emission = look.accent.Darker(0.6f)},
              Kit::Decoration);
    Kit::Label(plate, "Up", {0, 2.6f, 0}, "JUMP PAD", 0.5f, look.accent);
    const Ref<AgentNode> onPlate = lastNode;
    Floor(8, 6, gap, rise);
    // The way goes over the plate on foot: it is the plate that does the jumping.
    Object& landing = route.child(route.childCount() - 2);
    if (landing.name() == "Leap") landing.SetName("Walk");
    // The plate throws the player up; the runners spring from it.
    if (onPlate && !onPlate->connections.empty())
        onPlate->connections.back().traversalType = NodeTraversalType::SpringJump;
}

void Course::Slider(Vec3 offset, float speed, float gap, Vec2 size) {
    // The deck always lies across the middle of the way: a sideways one is as wide as its travel, and one that goes
    // along the way always covers the middle of its path. So there is always somewhere to jump to.
    const bool sideways = std::abs(offset.x) > 0.01f;
    if (sideways) size.x = std::max(size.x, std::abs(offset.x) + 1);
    const Vec3 from = cursor + Vec3{sideways ? -offset.x / 2 : 0, 0, gap + size.y / 2};
    Object& mover = map.AddChild("Slider", from);
    mover.Add<DynamicObstacle>();
    auto& platform = mover.Add<DynamicPlatform>();
    platform.movementType = MovementType::Position;
    platform.loopType = LoopType::Yoyo;
    platform.positionOffset = offset;
    platform.speed = speed;
    Kit::Block(mover, "Deck", {}, {size.x, Thickness * 0.8f, size.y},
               {.color = look.accent, .pattern = Pattern::Stripes, .patternSize = 2}, Kit::Movable);
    const auto onDeck = AddNode(mover, {sideways ? offset.x / 2 : 0, 0, 0}, {0.3f, 0.6f});
    Reach(onDeck, NodeTraversalType::DynamicJump);
    lastNode = onDeck;
    const Vec3 middle = cursor + Vec3{0, 0, gap + size.y / 2 + std::max(offset.z, 0.0f) / 2};
    route.AddChild("Leap", middle + Vec3{0, 0.2f, 0});
    cursor = cursor + Vec3{0, 0, gap + size.y + std::max(offset.z, 0.0f)};
    Note(from + glm::min(offset, Vec3{0}) - Vec3{size.x / 2, Thickness, size.y / 2});
    Note(from + glm::max(offset, Vec3{0}) + Vec3{size.x / 2, 0, size.y / 2});
    lastFloor = {};
    offDeck = true;
}

void Course::Turntable(float diameter, float degreesPerSecond, float gap, float sweep) {
    const Vec3 middle = cursor + Vec3{0, 0, gap + diameter / 2};
    Object& turner = map.AddChild("Turntable", middle);
    route.AddChild("Leap", middle + Vec3{0, 0.2f, -diameter / 4});
    route.AddChild("Walk", middle + Vec3{0, 0.2f, diameter / 4});
    turner.Add<DynamicObstacle>();
    auto& platform = turner.Add<DynamicPlatform>();
    platform.movementType = MovementType::Rotation;
    platform.loopType = sweep > 0 ? LoopType::Yoyo : LoopType::Incremental;
    platform.rotationOffset = {0, sweep > 0 ? sweep : 90, 0};
    platform.speed = degreesPerSecond;
    Kit::Drum(turner, "Disc", {}, diameter, Thickness,
              {.color = look.floor.Lighter(0.15f), .pattern = Pattern::Stripes}, Kit::Movable);
    Kit::Block(turner, "Bar", {0, 0.25f, 0}, {diameter * 0.9f, 0.25f, 0.8f}, {look.accent},
               {.isStatic = false, .solid = false});
    // The middle stays where it is as the disc turns: runners land there, turn with the disc a moment, and walk on
    // to its far side, a point that stays put too, from which the way ahead is nearest.
    const auto centre = AddNode(turner, {0, 0, 0}, {0.1f, 0.3f});
    Reach(centre, NodeTraversalType::JumpToTarget);
    lastNode = centre;
    const auto farSide = AddNode(map, middle + Vec3{0, 0, diameter / 2 - Edge}, {0, 0});
    Reach(farSide, NodeTraversalType::Walk);
    lastNode = farSide;
    cursor = middle + Vec3{0, 0, diameter / 2};
    Note(middle - Vec3{diameter / 2, Thickness, diameter / 2});
    Note(middle + Vec3{diameter / 2, 0, diameter / 2});
    offDeck = true;
}

void Course::Hazard(float length, float stripLength, float width) {
    Object& floor = Floor(length, width);
    Object& strip = Kit::Zone(floor, "DamageFloor", {0, 0, 0}, {width, 1.6f, stripLength});
    auto& trap = strip.Add<DOTTrap>();
    trap.damagePerTick = DotDamage;
    trap.damageInterval = DotInterval;
    trap.overrideColor = HazardGlow;
    Kit::Block(
        strip, "Glow", {0, 0.08f, 0}, {width - 0.2f, 0.1f, stripLength},
        {.color = HazardGlow, .emission = HazardGlow.Darker(0.4f), .pattern = Pattern::Stripes, .scroll = {0, 0.4f}},
        {.isStatic = false, .solid = false});
    strip.SetLayer(Art::Layers::Hazard);
}

void Course::Crumbling(int count, float gap) {
    for (int i = 0; i < count; ++i) {
        Object& tile = Floor(3, 3.5f, gap, 0, (i % 2 ? 1.0f : -1.0f) * 1.0f - cursor.x, Kit::Movable);
        Object& trigger = Kit::Zone(tile, "CrumbleTrigger", {0, 0, 0}, {3, 0.8f, 3});
        auto& trap = trigger.Add<TrapTrigger>();
        trap.triggerTarget = TrapTrigger::TriggerTarget::Player;
        const Ref<Object> solid = tile;
        trap.onTriggered = [solid] {
            if (!solid) return;
            // It drops away a moment after the step, and grows back.
            solid->After(0.6f, [solid] {
                if (!solid) return;
                solid->Get<Collider>().SetEnabled(false);
                solid->Get<MeshRenderer>().SetAlpha(0.25f);
            });
            solid->After(3.5f, [solid] {
                if (!solid) return;
                solid->Get<Collider>().SetEnabled(true);
                solid->Get<MeshRenderer>().SetAlpha(1);
            });
        };
    }
}

void Course::HookIsland(float side, float height, float ahead) {
    const Vec3 at = cursor + Vec3{side, height, -ahead};
    Object& island = Kit::Block(map, "HookIsland", at, {4, Thickness, 4}, Paint(0.2f));
    Kit::Block(island, "Target", {0, HookLayerHeight, 1}, {3, HookLayerHeight, 1.6f},
               {.color = Hue::Yellow, .pattern = Pattern::Stripes, .patternSize = 1})
        .SetLayer(0);  // the hook takes only surfaces of the default layer
    Kit::Label(island, "HookSign", {0, HookLayerHeight + 1.4f, 1}, "HOOK HERE", 0.6f, Hue::Yellow);
    Note(at - Vec3{2, Thickness, 2});
    Note(at + Vec3{2, HookLayerHeight, 2});
    const Vec3 saved = cursor;
    cursor = at + Vec3{0, 0, -2};
    Figure(0, 0, 0.2f);
    cursor = saved;
}

ZibbitType Course::NextFigureType() {
    // Eight a course, a different creature each; the later courses show the golden ones.
    constexpr int PerCourse = 8, Creatures = 47;
    const int index = (level - 1) * PerCourse + figures++;
    return static_cast<ZibbitType>(1 + (index % Creatures) * 4 + (index / Creatures) % 4);
}

void Course::Figure(float side, float ahead, float height) {
    const ZibbitType type = NextFigureType();
    const RawQWZibbit* row = GameManager::Instance() ? Game().rawQWZibbitData.Find(type) : nullptr;
    if (!row) return;
    Object& figure = map.AddChild(fmt::format("Zibbit{}", static_cast<int>(type)), cursor + Vec3{side, height, -ahead});
    auto& collectable = figure.Add<ZibbitCollectable>();
    collectable.zibbitType = type;
    collectable.triggerCollider = figure.Add<SphereCollider>(1.1f, Vec3{0, 1.1f, 0});
    collectable.triggerCollider->SetTrigger();
    Object& model = figure.AddChild("Model", {0, 0.3f, 0});
    model.SetLocalScale(0.55f);
    AddZibbit(model, row->look);
    Kit::Hover(model, 70, 0.2f);
    Kit::Drum(figure, "Glow", {0, 0.05f, 0}, 1.8f, 0.06f, {.color = Hue::Yellow, .emission = Hue::Yellow.Darker(0.5f)},
              {.isStatic = false, .solid = false, .castsShadow = false});
    controller.zibbitCollectables.push_back(collectable);
}

void Course::Offer(float side, float ahead, std::variant<CoilType, SlapType, CharacterType> item) {
    const Vec3 at = cursor + Vec3{side, 0.05f, -ahead};
    std::visit([&](auto type) { Shared::AddOffer<RewardOnMap>(map, SharedItem{type}, at); }, item);
}

void Course::Sign(std::string_view text, float side, float ahead, Color color) {
    Kit::Sign(map, cursor + Vec3{side, 0, -ahead}, side < 0 ? 205.0f : 155.0f, text,
              color == Colors::White ? look.accent : color, {4.6f, 2});
}

void Course::Finish() {
    constexpr float Length = 14, Width = 10;
    quietExit = true;
    Object& floor = Floor(Length, Width, 3, 0);
    Kit::Arch(floor, {0, 0, -2}, 0, Width - 1, 7, "FINISH", Hue::Yellow, "FINISH");
    Object& box = Kit::Zone(floor, "Finish", {0, 0, 2}, {Width - 1, 5, 6});
    box.SetTag("Finish");
    auto& relay = box.Add<CallOnTriggerComponent>();
    relay.target = TriggerTarget::Both;
    controller.VictoryCollider = box.Find<Collider>();
    Kit::Drum(floor, "FinishPad", {0, 0.06f, 2}, 6, 0.08f, {.color = Hue::Yellow, .emission = Hue::Yellow.Darker(0.6f)},
              Kit::Decoration);
    const auto inside = AddNode(box, {0, 0, 0}, {0, 0});
    Reach(inside, NodeTraversalType::Walk);
    lastNode = inside;
    // The way ends just short of the finish, which a walk of its own then reaches.
    route.AddChild("Walk", floor.position() + Vec3{0, 0, -1.6f});

    const Shared::Spot spot{floor.position() + Vec3{Width / 2 + 3, 0, 0}, -60};
    const Shared::BoardLook boardLook{"Leaderboard", "TOP RUNNERS", "trophy", look.accent};
    controller.leaderBoard =
        Shared::AddLeaderboard<Pz_LeaderBoardManager>(map, spot, boardLook).object().Find<Pz_LeaderBoardManager>();

    // Whatever falls off the course lands in this, and nowhere else.
    const Vec3 from = lowest - Vec3{FallerMargin, FallerDepth + FallerThickness, FallerMargin};
    const Vec3 to = highest + Vec3{FallerMargin, 0, FallerMargin};
    const Vec3 size{to.x - from.x, FallerThickness, to.z - from.z};
    Object& catcher = Kit::Zone(map, "FallCatcher", {(from.x + to.x) / 2, from.y, (from.z + to.z) / 2}, size);
    catcher.Add<InstantKillTrap>();
    auto& trap = catcher.Add<DOTTrap>();
    trap.damagePerTick = FallerDamage;
    trap.damageInterval = DotInterval;
    // The player is caught sooner, just under the course while the camera still looks on, and is back at the start
    // at once: a fall is no burn to stand through.
    const float fallTop = lowest.y - PlayerFallDepth;
    Object& fall = Kit::Zone(map, "FallStop", {(from.x + to.x) / 2, fallTop - FallerThickness, (from.z + to.z) / 2},
                             {size.x, FallerThickness, size.z});
    fall.Add<InstantKillTrap>();
    fall.Add<TrapTrigger>().onTriggered = [] {
        const auto controller = GameController::Instance();
        const auto player = controller ? controller->Player : Ref<PlayerController>{};
        if (player && player->Health && !player->Health->isDead) player->Health->SyncHealth(0);
    };
    controller.lowestFloor = lowest.y;

    // Scenery on either side, far enough out that it never stands between the camera and the way: a cloud at three
    // times its size reaches some 37 m from where it stands.
    constexpr float Clearance = 40;  // metres beside the course
    const Kit::Scattering scenery{.kinds = look.props, .count = 14, .smallest = 1.5f, .largest = 3};
    Kit::Scatter(map, {from.x, lowest.y - 30, from.z}, {lowest.x - Clearance, highest.y + 25, to.z}, scenery);
    Kit::Scatter(map, {highest.x + Clearance, lowest.y - 30, from.z}, {to.x, highest.y + 25, to.z}, scenery);
    map.Add<AgentNodeController>().UpdateNodesInMap();
}

}  // namespace Quarrow
