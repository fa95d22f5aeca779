#include <span>

#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/level/level.h"
#include "art/model/model_builder.h"
#include "art/model/shapes.h"
#include "art/sound/sounds.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painted_texture.h"
#include "hub/kit/leads_away.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/glastor/rivals/guard.h"
#include "modes/glastor/rivals/wave_game.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/doors.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/rides.h"
#include "modes/glastor/world/spline_follower.h"
#include "modes/glastor/world/zones.h"

namespace Glastor {

namespace {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

/// One piece of a course, laid from where the last one ended, along +Z.
struct Step {
    enum Kind {
        Floor,
        Gap,
        Stairs,
        Ladder,
        Pad,
        Box,
        Check,
        Finish,
        Door,
        KeyDoor,
        Speed,
        Teleport,
        Spikes,
        Crusher,
        Pulley,
        Coaster,
        Spin,
        Car,
        Lift,
        Fan,
        Kart,
        Hoops,
        Planks,
        Bus,
        Hum,
        Yard,
        Arena,
        Waves,
        RobotArena,
        Pickup  // `length` says which: 0 a coil, 1 a slap, 2 a skin
    } kind;
    float length = 0;  // metres ahead
    float rise = 0;    // metres up
};

struct Look {
    Color floor, edge, accent;
    Pattern pattern;
    std::vector<std::string> props;
};

struct ChapterCourse {
    Look look;
    std::vector<std::vector<Step>> maps;  // in the order of the chapter's maps
};

using enum Step::Kind;

// Every map begins with a checkpoint, and every ride is followed by one: rides are not saved, and a death after a
// ride brings the player back to the far side of it.
const std::map<ChappterType, ChapterCourse>& Courses() {
    static const std::map<ChappterType, ChapterCourse> courses{
        // Toy Town: the first steps, a door that opens by itself, a speed belt and a box to ride.
        {ChappterType::C1,
         {{Color::Hex(0x8fd16a),
           Color::Hex(0xf5e6c8),
           Hue::Red,
           Pattern::Checker,
           {"tree", "bush", "flowers", "balloon"}},
          {{{Check},
            {Floor, 14},
            {Gap, 3},
            {Floor, 8},
            {Stairs, 8, 3},
            {Floor, 8},
            {Check},
            {Floor, 6},
            {Gap, 3.5f},
            {Floor, 4},
            {Door},
            {Pad, 6, 2.5f},
            {Floor, 10}},
           {{Check},
            {Pickup, 0},
            {Floor, 8},
            {Box, 22},
            {Check},
            {Speed, 12},
            {Ladder, 0, 5},
            {Floor, 10},
            {Gap, 3},
            {Floor, 8},
            {Finish}}}}},
        // Sandy Docks: a pulley over the harbour, spikes on the quay and a teleporter.
        {ChappterType::C2,
         {{Color::Hex(0xf2d59a), Color::Hex(0x7fc8e8), Hue::Blue, Pattern::Stripes, {"palm", "parasol", "sandcastle"}},
          {{{Check},
            {Floor, 12},
            {Gap, 3},
            {Floor, 8},
            {Pulley, 14},
            {Floor, 4},
            {Check},
            {Spikes, 12},
            {Ladder, 0, 4},
            {Floor, 10}},
           {{Check},
            {Floor, 8},
            {Teleport, 16},
            {Floor, 4},
            {Check},
            {Floor, 6},
            {Pad, 6, 2},
            {Floor, 8},
            {Box, 20},
            {Check},
            {Floor, 4},
            {RobotArena, 18},
            {Floor, 6},
            {Finish}}}}},
        // Candy Works: a coaster, crushers over the belts, and a locked door.
        {ChappterType::C3,
         {{Color::Hex(0xf7b6d2),
           Color::Hex(0xfff0a8),
           Hue::Purple,
           Pattern::Speckle,
           {"lollipop", "cupcake", "toadstool"}},
          {{{Check}, {Floor, 10}, {Stairs, 8, 3}, {Floor, 6}, {Coaster, 16}, {Floor, 4}},
           {{Check}, {Pickup, 1}, {Crusher, 14}, {Pad, 6, 2.5f}, {Floor, 8}, {Gap, 3.5f}, {Floor, 6}},
           {{Check},
            {KeyDoor, 10},
            {Floor, 4},
            {Box, 20},
            {Check},
            {Floor, 8},
            {Ladder, 0, 5},
            {Floor, 8},
            {Finish}}}}},
        // Frost Keep: a spinning seat, a fan that a button starts, a lift, and a basket to score in.
        {ChappterType::C4,
         {{Color::Hex(0xdfeaf5), Color::Hex(0x9fb8d8), Hue::Teal, Pattern::Bricks, {"pine", "snowman", "crystal"}},
          {{{Check},
            {Floor, 12},
            {Spin, 14},
            {Floor, 4},
            {Check},
            {Floor, 4},
            {Yard, 20},
            {Floor, 4},
            {Fan, 0, 4},
            {Floor, 6}},
           {{Check}, {Floor, 6}, {Lift, 0, 5}, {Floor, 6}, {Hoops}, {Stairs, 8, 3}, {Floor, 6}, {Finish}}}}},
        // Robot Yard: a taxi, a machine hall, a kart to drive and planks to carry, and the box.
        {ChappterType::C5,
         {{Color::Hex(0xb9a58e), Color::Hex(0x6f7d8c), Hue::Orange, Pattern::Bricks, {"crate", "bolt", "lamp", "rock"}},
          {{{Check},
            {Pickup, 2},
            {Floor, 12},
            {Gap, 3},
            {Floor, 8},
            {Ladder, 0, 5},
            {Floor, 8},
            {Check},
            {Hum, 12},
            {Pad, 6, 2},
            {Floor, 10}},
           {{Check},
            {Floor, 8},
            {Box, 22},
            {Check},
            {Kart, 24},
            {Planks},
            {Floor, 6},
            {Car, 18},
            {Check},
            {Floor, 4},
            {Arena, 22},
            {Floor, 6},
            {Finish}}}}},
        // Sky Harbour: the clouds, the lift and the bus home.
        {ChappterType::C6,
         {{Color::Hex(0xc8d8ff), Color::Hex(0xffffff), Hue::Pink, Pattern::Checker, {"banner", "balloon", "spire"}},
          {{{Check}, {Floor, 10}, {Gap, 3}, {Floor, 8}, {Speed, 10}},
           {{Check}, {Waves}, {Floor, 12}, {Pad, 6, 2.5f}, {Floor, 8}, {Ladder, 0, 4}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Box, 20}, {Check}, {Floor, 8}, {Stairs, 8, 3}, {Floor, 14}, {Bus}}}}},
    };
    return courses;
}

constexpr float Width = 8;         // of the course, metres
constexpr float SlabDepth = 1.5f;  // metres
constexpr float KillDepth = 14;    // metres below the start of a map

/// The frames of a light that runs round a drum: one band of `lit` on `base`, a quarter further on in each frame.
std::vector<SharedTexture> RunningLight(Color base, Color lit) {
    constexpr int Frames = 4;
    std::vector<SharedTexture> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        frames.push_back(
            PaintTexture(32, 8, {}, [=](Vec2 uv) { return static_cast<int>(uv.x * Frames) == frame ? lit : base; }));
    }
    return frames;
}

/// Lays a map's steps. Without a root it only walks them, to find where a later map begins.
class CourseBuilder {
public:
    CourseBuilder(Object* root, const Look& look) : root(root), look(look) {}

    void Lay(std::span<const Step> steps) {
        for (const Step& step : steps) LayStep(step);
    }

    Vec3 at{};            // the top of the course where the next piece starts
    int checkPoints = 0;  // laid so far, in this chapter

private:
    static constexpr float Lane = 2.5f;  // the bots keep to the right of the way

    /// A node of the bots' graph, reached from the last one by `nextWay`.
    void Node(Vec3 offset, bool isStart = false) {
        if (!root) return;
        Object& place = root->AddChild("Node", at + Vec3{Lane, 0, 0} + offset);
        auto& node = place.Add<AgentNode>();
        node.nodeCheckpointID = stretch;
        node.isStartNode = isStart;
        if (lastNode) lastNode->connections.push_back({node, nextWay});
        nextWay = NodeTraversalType::Walk;
        lastNode = node;
    }

    /// Bots go no further: rides, doors and pads are the player's.
    void EndPath() { lastNode = {}; }

    void LayStep(const Step& step) {
        switch (step.kind) {
            case Floor:
            case Stairs:
            case Speed:
            case Spikes:
            case Crusher:
            case Check:
            case Gap:
            case Ladder:
            case Planks:
            case Hum: break;
            default: EndPath(); break;
        }
        switch (step.kind) {
            case Floor: AddFloor(step.length); break;
            case Gap:
                at += Vec3{0, step.rise, step.length};
                nextWay = NodeTraversalType::Jump;
                break;
            case Stairs: AddStairs(step.length, step.rise); break;
            case Ladder: AddLadder(step.rise); break;
            case Pad: AddPad(step.length, step.rise); break;
            case Box: AddBox(step.length); break;
            case Check: AddCheckPoint(); break;
            case Finish: AddFinish(); break;
            case Door: AddDoor(); break;
            case KeyDoor: AddKeyDoor(step.length); break;
            case Speed: AddSpeedStrip(step.length); break;
            case Teleport: AddTeleport(step.length); break;
            case Spikes: AddSpikes(step.length); break;
            case Crusher: AddCrushers(step.length); break;
            case Pulley: AddPulley(step.length); break;
            case Coaster: AddCoaster(step.length); break;
            case Spin: AddSpin(step.length); break;
            case Car: AddCar(step.length); break;
            case Lift: AddLift(step.rise); break;
            case Fan: AddFan(step.rise); break;
            case Kart: AddKart(step.length); break;
            case Hoops: AddHoops(); break;
            case Planks: AddPlanks(); break;
            case Bus: AddBus(); break;
            case Hum: AddHum(step.length); break;
            case Yard: AddYard(step.length); break;
            case Arena: AddArena(step.length); break;
            case Waves: AddWaves(); break;
            case RobotArena: AddRobotArena(step.length); break;
            case Pickup: AddPickup(static_cast<int>(step.length)); break;
        }
    }

    /// A wide yard where a guard walks its rounds, and chases a player who comes in.
    void AddYard(float length) {
        constexpr float YardWidth = 16;
        if (root) {
            Kit::Block(*root, "Yard", at + Vec3{0, 0, length / 2}, {YardWidth, SlabDepth, length}, Paint());
            Object& guard = root->AddChild("Guard", at + Vec3{-5, 0, length - 3});
            Art::Character& body = Art::AddCharacter(guard, Art::GuardSkin(4), Art::Moves::Rider);
            guard.SetTag(Tags::Bot).SetLayer(Art::Layers::Rival);
            auto& agent = guard.Add<NavAgent>();
            agent.speed = 3;
            auto& teacher = guard.Add<TeacherAI>();
            teacher.agent = agent;
            teacher.teacherAnimator = guard.Add<TeacherAnimator>();
            teacher.teacherAnimator->animator = body.animator;
            for (const Vec3& corner : {Vec3{-5, 0, 3}, Vec3{5, 0, 3}, Vec3{5, 0, length - 3}, Vec3{-5, 0, length - 3}})
                teacher.points.push_back(root->AddChild("PatrolPoint", at + corner));
            Object& watch = AddVolume(*root, "GuardZone", at, {YardWidth, 4, length});
            watch.SetLocalPosition(at + Vec3{0, 0, length / 2});
            teacher.triggerPlayer = watch.Add<TriggerPlayer>();
            // The guard can be shot down: it carries a target for the player's shots.
            auto& chef = guard.Add<Chef>();
            chef.teacher = teacher;
            chef.triggerPlayer = teacher.triggerPlayer;
            chef.g_game = guard;
            Object& mark = guard.AddChild("ChefTarget");
            mark.SetTag(Tags::Enemy);
            mark.Add<CapsuleCollider>(0.6f, 3, Vec3{0, 1.5f, 0}).SetTrigger();
            Kit::Label(guard, "GuardLabel", {0, 2.6f, 0}, "GUARD", 0.6f, Hue::Red);
            Sign("DON'T GET CAUGHT", 1);
        }
        at.z += length;
    }

    /// A pad on a ledge beside the way that gives one of the hub's items for videos. It stands some way ahead, so
    /// that from a checkpoint its badge is seen in the open and not under the HUD's menu.
    void AddPickup(int kind) {
        if (!root) return;
        const Vec3 ledge = at + Vec3{-(Width / 2 + 2.5f), 0, 9};
        Kit::Block(*root, "PickupLedge", ledge, {5, SlabDepth, 5}, {.color = look.edge});
        switch (kind) {
            case 0: Shared::AddOffer<CoilRewardOnMap>(*root, {CoilType::SpeedCoil}, ledge); break;
            case 1: Shared::AddOffer<SlapRewardOnMap>(*root, {SlapType::IceSlap}, ledge); break;
            default: Shared::AddOffer<SkinOnMapController>(*root, {CharacterType::NeonKitty}, ledge); break;
        }
    }

    /// A side deck off the way where the wave game is played; winning it shows a ladder up to a lookout.
    void AddWaves() {
        constexpr float Side = 14;  // metres from the way to the deck's middle
        // The next scenery goes on the far side of the way, out of the deck's view.
        if (decorations % 2 == 0) ++decorations;
        if (root) {
            const Vec3 deck = at + Vec3{Side, 0, 6};
            Kit::Block(*root, "Bridge", at + Vec3{Width / 2 + 1.5f, 0, 6}, {3, SlabDepth, 3}, Paint());
            Kit::Block(*root, "Deck", deck, {12, SlabDepth, 12}, {.color = look.accent, .pattern = Pattern::Dots});
            Object& game = AddVolume(*root, "WaveGame", deck, {10, 3, 10});
            auto& waves = game.Add<MiniGameGrummy>();
            waves.boxCollider = game.Find<BoxCollider>();
            for (const Vec3& corner : {Vec3{5, 0, -3}, Vec3{5, 0, 3}, Vec3{5.5f, 0, 0}})
                waves.pointSpawnEnemys.push_back(game.AddChild("EnemySpawn", corner));
            waves.ai = Template<GrummyAI>{"WaveEnemy", [](Object& enemy) -> GrummyAI& {
                                              enemy.SetTag(Tags::Enemy);
                                              Art::ModelBuilder model;
                                              model.Add(Art::Shapes::Ball({1.4f, 1.6f, 1.4f}, 10),
                                                        {.at = {0, 1.2f, 0}, .color = Hue::Purple});
                                              model.Add(Art::Shapes::Ball({0.35f, 0.35f, 0.2f}, 6),
                                                        {.at = {-0.3f, 1.5f, 0.65f}, .color = Colors::White});
                                              model.Add(Art::Shapes::Ball({0.35f, 0.35f, 0.2f}, 6),
                                                        {.at = {0.3f, 1.5f, 0.65f}, .color = Colors::White});
                                              Object& look = enemy.AddChild("Body");
                                              Art::AddModel(look, model.Build());
                                              enemy.Add<CapsuleCollider>(0.8f, 4, Vec3{0, 2, 0});
                                              Object& touch = enemy.AddChild("Touch");
                                              touch.Add<SphereCollider>(1.1f, Vec3{0, 1.2f, 0}).SetTrigger();
                                              touch.Add<trap>();
                                              Kit::Hover(look, 0, 0.3f);
                                              return enemy.Add<GrummyAI>();
                                          }};
            Object& up = root->AddChild("WaveLadder", deck + Vec3{0, 0, 5.7f});
            Kit::Ladder(up, {0, 0, 0}, 6, 0, Hue::Yellow);
            Kit::Block(up, "Lookout", {0, 6, 1.6f}, {4, 0.6f, 3}, {.color = Hue::Yellow});
            Kit::Label(up, "LookoutLabel", {0, 7.5f, 1.6f}, "YOU BEAT THE WAVES!", 0.6f, Hue::Yellow);
            waves.ladder = up;
            // Over the bridge, where it calls the player across, and behind them once the waves come.
            Kit::Label(*root, "WaveLabel", at + Vec3{Width / 2 + 1.5f, 3, 6}, "WAVE GAME", 0.8f, look.accent);
            Sign("WAVE GAME →", -1);  // before the bridge: seen on the way, and out of the deck's view
        }
    }

    /// A yard where a robot roams on the mesh and fires bursts of rockets at whoever comes in.
    void AddRobotArena(float length) {
        if (root) {
            Kit::Block(*root, "RobotYard", at + Vec3{0, 0, length / 2}, {Width + 6, SlabDepth, length},
                       {.color = look.edge, .pattern = Pattern::Tiles, .patternSize = 3});
            Object& robot = root->AddChild("Robot", at + Vec3{4, 0, length - 3});
            Object& legs = robot.AddChild("Legs");
            Kit::Block(legs, "Base", {0, 1.2f, 0}, {2, 1.2f, 2}, {.color = Colors::Gray}, Kit::Movable);
            Object& torso = robot.AddChild("Torso", {0, 1.4f, 0});
            Kit::Block(torso, "Body", {0, 1.6f, 0}, {2.4f, 1.6f, 1.6f},
                       {.color = look.accent, .pattern = Pattern::Studs}, Kit::Movable);
            robot.SetTag(Tags::Enemy);
            robot.Add<CapsuleCollider>(1.2f, 4, Vec3{0, 2, 0}).SetTrigger();
            auto& mech = robot.Add<RobotAI>();
            mech.agent = robot.Add<NavAgent>();
            mech.agent->speed = 2;
            mech.bone = torso;
            for (const float side : {-1.0f, 1.0f})
                mech.shotPoints.push_back(torso.AddChild("Muzzle", {side * 1.3f, 1.2f, 0.9f}));
            for (const Vec3& corner : {Vec3{4, 0, 3}, Vec3{4, 0, length - 3}, Vec3{-4, 0, length - 3}})
                mech.points.push_back(root->AddChild("RobotPoint", at + corner));
            Object& zone = AddVolume(*root, "RobotZone", at, {Width + 6, 6, length});
            zone.SetLocalPosition(at + Vec3{0, 0, length / 2});
            mech.triggerPlayer = zone.Add<TriggerPlayer>();
            mech.g_game = robot;
            mech.health = 12;
            mech.label = Kit::Label(robot, "RobotLabel", {0, 4.6f, 0}, "ROBOT", 0.7f, Hue::Red).object();
            Sign("ROCKETS!", 1);
        }
        AddFloor(0);
        at.z += length;
    }

    /// A boss at the end of an arena, who duels whoever comes in: its shots against the player's.
    void AddArena(float length) {
        if (root) {
            Kit::Block(*root, "ArenaFloor", at + Vec3{0, 0, length / 2}, {Width + 6, SlabDepth, length},
                       {.color = look.edge, .pattern = Pattern::Tiles, .patternSize = 3});
            Object& boss = root->AddChild("Boss", at + Vec3{3, 0, length - 2}, Yaw(180));
            Object& model = boss.AddChild("Model");
            model.SetLocalScale(1.8f);
            Art::AddCharacter(model, Art::GuardSkin(12), Art::Moves::Rider);
            boss.SetTag(Tags::Enemy);
            boss.Add<CapsuleCollider>(1, 6, Vec3{0, 3, 0});  // tall, so that shots from the eyes find it
            auto& fight = boss.Add<TeacherXeAI>();
            fight.point = boss.AddChild("Muzzle", {0, 2.5f, 0.8f});
            Object& zone = AddVolume(*root, "ArenaZone", at, {Width + 6, 6, length});
            zone.SetLocalPosition(at + Vec3{0, 0, length / 2});
            fight.triggerPlayer = zone.Add<TriggerPlayer>();
            Object& fall = boss.AddChild("Defeated", {0, 4, 0});
            Art::AddEffect(fall, "confetti");
            fight.eff = fall.SetActive(false);
            fight.g_game = boss;
            fight.label = Kit::Label(boss, "BossLabel", {0, 6.4f, 0}, "BOSS BOT", 0.8f, Hue::Red).object();
            Sign("DUEL!", 1);
        }
        AddFloor(0);
        at.z += length;
    }

    /// A trigger volume on its own child, standing on `base`.
    Object& AddVolume(Object& parent, std::string name, Vec3 base, Vec3 size) {
        Object& zone = parent.AddChild(std::move(name), base);
        zone.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).SetTrigger();
        return zone;
    }

    void Sign(std::string_view text, float z = -1) {
        Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, z}, 180, text, look.accent, {4, 1.4f});
    }

    /// A frame across the course with two leaves that swing open.
    DoorAutoOpen& AddDoorFrame(Object& door, Color leafColor, bool withKey) {
        for (const float side : {-1.0f, 1.0f}) {
            Kit::Block(door, "Post", {side * (Width / 2 + 0.3f), 4, 0}, {0.6f, 4, 0.6f}, {.color = look.edge});
        }
        Kit::Block(door, "Lintel", {0, 4.4f, 0}, {Width + 1.2f, 0.4f, 0.6f}, {.color = look.edge});
        DoorAutoOpen& opener = withKey ? door.Add<DoorOpenWithKey>() : door.Add<DoorAutoOpen>();
        for (const float side : {-1.0f, 1.0f}) {
            Object& hinge = door.AddChild("Hinge", {side * Width / 2, 0, 0});
            Kit::Block(hinge, "Leaf", {-side * Width / 4, 4, 0}, {Width / 2 - 0.1f, 4, 0.3f},
                       {.color = leafColor, .pattern = Pattern::Planks}, Kit::Movable);
            opener.rotate.push_back(hinge);
            opener.euler.push_back(Yaw(side * 100));
        }
        return opener;
    }

    void AddDoor() {
        if (root) {
            Object& door = root->AddChild("Door", at + Vec3{0, 0, 3});
            AddDoorFrame(door, look.accent, false);
            door.Add<BoxCollider>(Vec3{Width, 4, 5}, Vec3{0, 2, -2}).SetTrigger();
        }
        AddFloor(6);
    }

    /// The key lies along the way; the door at the end opens only for a player who holds it.
    void AddKeyDoor(float length) {
        if (root) {
            Object& keyObject = root->AddChild("Key", at + Vec3{0, 0, length / 2});
            keyObject.Add<BoxCollider>(Vec3{3, 2.5f, 2}, Vec3{0, 1.25f, 0}).SetTrigger();
            Object& model = keyObject.AddChild("KeyModel", {0, 1.3f, 0});
            Kit::Block(model, "Bow", {0, 0.3f, 0}, {0.5f, 0.5f, 0.15f}, {.color = Hue::Yellow}, Kit::Movable);
            Kit::Block(model, "Blade", {0, -0.2f, 0}, {0.15f, 0.7f, 0.15f}, {.color = Hue::Yellow}, Kit::Movable);
            Kit::Hover(model);
            keyObject.Add<key>();
            Kit::Label(keyObject, "KeyLabel", {0, 2.6f, 0}, "KEY", 0.6f, Hue::Yellow);

            Object& door = root->AddChild("KeyDoor", at + Vec3{0, 0, length});
            auto& opener = static_cast<DoorOpenWithKey&>(AddDoorFrame(door, Hue::Red, true));
            Object& lock = door.AddChild("Lock", {0, 2, -0.4f});
            Kit::Block(lock, "Padlock", {0, 0.5f, 0}, {0.9f, 1, 0.3f}, {.color = Hue::Yellow}, Kit::Movable);
            opener.key_lock = lock;
            Object& used = door.AddChild("UsedKey", {0, 2.2f, -0.7f});
            Kit::Block(used, "Key", {0, 0.2f, 0}, {0.15f, 0.6f, 0.15f}, {.color = Hue::Yellow}, Kit::Movable);
            opener.key = used.SetActive(false);
            door.Add<BoxCollider>(Vec3{Width, 4, 4}, Vec3{0, 2, -2}).SetTrigger();
            Sign("FIND THE KEY", 0);
        }
        AddFloor(length + 3);
    }

    /// A belt that runs the player along faster.
    void AddSpeedStrip(float length) {
        if (root) {
            Object& strip = root->AddChild("SpeedZone", at + Vec3{0, 0.02f, length / 2});
            const auto belt =
                Kit::Block(strip, "Belt", {0, 0.05f, 0}, {Width - 2, 0.1f, length},
                           {.color = Hue::Yellow, .pattern = Pattern::Stripes, .patternSize = 2}, Kit::Movable)
                    .FindInChildren<MeshRenderer>();
            strip.Add<BoxCollider>(Vec3{Width - 2, 2, length}, Vec3{0, 1, 0}).SetTrigger();
            strip.Add<UpSpeed>().speedNew = 5;
            auto& scroll = strip.Add<ScrollTexture>();
            scroll.rend = belt;
            scroll.scrollSpeed = {0, 0.8f};
            Sign("SPEED!", length / 2);
        }
        AddFloor(length);
    }

    /// A pad that sends the player over a gap too wide to jump.
    void AddTeleport(float gap) {
        if (root) {
            auto pad = Kit::Pad(*root, "Teleporter", at + Vec3{0, 0, -2},
                                {.color = Hue::Purple, .label = "TELEPORT", .icon = Art::Icon("fly"), .diameter = 3});
            Object& arrival = root->AddChild("TeleportEnd", at + Vec3{0, 0.5f, gap + 2});
            pad.root->Add<tranport>().portEnd = arrival;
        }
        at.z += gap;
        AddFloor(4);
    }

    /// Spikes on both sides of the way, which leave the middle clear.
    void AddSpikes(float length) {
        AddFloor(length);
        if (!root) return;
        for (float z = 4; z < length - 1; z += 3) {
            for (const float side : {-1.0f, 1.0f}) {
                Object& spikes = root->AddChild("Spikes", at + Vec3{side * 2.6f, 0, z - length});
                Art::ModelBuilder model;
                for (int i = 0; i < 3; ++i) {
                    model.Add(Art::Shapes::Box({0.35f, 0.9f, 0.35f}, 0.1f),
                              {.at = {(i - 1) * 0.6f, 0.45f, 0}, .color = Color::Hex(0xd0d4e0)});
                }
                Art::AddModel(spikes, model.Build());
                spikes.Add<BoxCollider>(Vec3{1.8f, 0.9f, 0.6f}, Vec3{0, 0.45f, 0}).SetTrigger();
                spikes.Add<trap>().DisableMesh = true;
                spikes.SetLayer(Art::Layers::Hazard);
            }
        }
        Sign("MIND THE SPIKES", -length + 1);
    }

    /// Crushers that pound the side lanes.
    void AddCrushers(float length) {
        AddFloor(length);
        if (!root) return;
        for (const float side : {-1.0f, 1.0f}) {
            Object& crusher = root->AddChild("Crusher", at + Vec3{side * 2.4f, 4, -length / 2});
            Kit::Block(crusher, "Ram", {0, 0, 0}, {2.4f, 1.2f, 2.4f}, {.color = Hue::Red, .pattern = Pattern::Stripes},
                       Kit::Movable);
            crusher.Add<BoxCollider>(Vec3{2.2f, 1.2f, 2.2f}, Vec3{0, -0.6f, 0}).SetTrigger();
            crusher.Add<trap>();
            auto& ram = crusher.Add<trapSap>();
            ram.posStart = crusher.localPosition();
            ram.posEnd = crusher.localPosition() + Vec3{0, -2.8f, 0};
            crusher.SetLayer(Art::Layers::Hazard);
        }
    }

    /// A line across a gap, with a pulley that a step on the button brings back to the start.
    void AddPulley(float gap) {
        constexpr float Hang = 2.6f;  // metres from the pulley to the feet
        if (root) {
            const Vec3 start = at + Vec3{0, Hang, -1}, end = at + Vec3{0, Hang + 1.5f, gap + 1.5f};
            for (const Vec3& foot : {at + Vec3{Width / 2 - 0.5f, 0, -1}, at + Vec3{Width / 2 - 0.5f, 1.5f, gap + 1.5f}})
                Kit::Block(*root, "Pole", foot + Vec3{0, Hang + 0.6f, 0}, {0.3f, Hang + 0.6f, 0.3f},
                           {.color = look.edge});
            Kit::Block(*root, "Line", (start + end) / 2.0f + Vec3{0, 0.3f, 0}, {0.05f, 0.05f, Length(end - start)},
                       {.color = Color::Hex(0x3a3a48)}, Kit::Decoration);
            Object& pulley = root->AddChild("Pulley", start);
            Kit::Drum(pulley, "Wheel", {0, 0.3f, 0}, 0.5f, 0.3f, {.color = look.accent}, Kit::Movable);
            auto& line = pulley.Add<rongroc>();
            line.point = pulley.AddChild("Hand", {0, -Hang, 0});
            line.pointStart = root->AddChild("PulleyStart", start);
            line.pointEnd = root->AddChild("PulleyEnd", end);
            line.boxCollider =
                pulley.Add<BoxCollider>(Vec3{2.5f, Hang + 0.5f, 1.5f}, Vec3{0, -Hang / 2, 0}).SetTrigger();
            line.boxCollider->SetEnabled(false);

            auto button = Kit::Pad(*root, "PulleyButton", at + Vec3{0, 0, -4},
                                   {.color = Hue::Red, .label = "PULLEY", .icon = Art::Icon("play"), .diameter = 2.4f});
            auto& push = button.root->Add<pushButton>();
            push._behaviours.push_back(line);
            push.entered.Add(&line, &rongroc::OnPush);  // every step brings the pulley back for another go
            Sign("JUMP TO LET GO", gap);
        }
        at += Vec3{0, 1.5f, gap};
    }

    /// A car on rails over a hill of points, across a gap.
    void AddCoaster(float gap) {
        if (root) {
            Object& ride = root->AddChild("Coaster", at + Vec3{0, 0, -2});
            Object& car = ride.AddChild("Car");
            Kit::Block(car, "Cart", {0, 0.6f, 0}, {2.2f, 0.8f, 2.6f}, {.color = look.accent, .pattern = Pattern::Dots},
                       Kit::Movable);
            auto& coaster = ride.Add<TauLuon>();
            coaster.point = car.AddChild("Seat", {0, 0.6f, 0});
            ride.Add<BoxCollider>(Vec3{2.2f, 2, 2.2f}, Vec3{0, 1, 0}).SetTrigger();
            auto& track = car.Add<SplineFollower>();
            const Vec3 base = at + Vec3{0, 0, -2};
            for (int i = 1; i <= 8; ++i) {
                const float t = static_cast<float>(i) / 8;
                track.points.push_back(base + Vec3{0, std::sin(t * Pi) * 5, t * (gap + 4)});
            }
            track.onEnded.Add(&coaster, &TauLuon::OnCompleted);
            coaster.spline = track;
            // Sleepers along the curve the car will follow.
            std::vector<Vec3> through{base};
            through.insert(through.end(), track.points.begin(), track.points.end());
            for (const Vec3& point : SplineFollower::Curve(through, 2))
                Kit::Block(*root, "Rail", point + Vec3{0, -0.1f, 0}, {0.6f, 0.2f, gap / 14}, {.color = look.edge},
                           Kit::Decoration);
            coaster.pointEnd = root->AddChild("CoasterEnd", at + Vec3{0, 1, gap + 3});
            Sign("ALL ABOARD", -3);
        }
        at.z += gap;
    }

    /// A seat that spins as it drifts over a gap.
    void AddSpin(float gap) {
        if (root) {
            Object& ride = root->AddChild("Spinner", at + Vec3{0, 0.1f, -2});
            Object& disc = ride.AddChild("Disc");
            Kit::Drum(disc, "Plate", {0, 0.3f, 0}, 3, 0.3f, {.color = look.accent, .pattern = Pattern::Checker},
                      Kit::Movable);
            auto& spin = ride.Add<doXoay>();
            spin.spinner = disc;
            spin.point = disc.AddChild("Seat", {0, 0.3f, 0});
            spin.moveEnd = ride.localPosition() + Vec3{0, 0, gap + 4};
            spin.delay = 1;
            spin.duration = 5;
            spin.pointEnd = root->AddChild("SpinnerEnd", at + Vec3{0, 1, gap + 3});
            ride.Add<BoxCollider>(Vec3{2.6f, 2, 2.6f}, Vec3{0, 1, 0}).SetTrigger();
            Sign("SPIN ACROSS", -3);
        }
        at.z += gap;
    }

    /// A car that takes the player round out of sight and sets it down across the gap.
    void AddCar(float gap) {
        if (root) {
            Object& car = root->AddChild("Taxi", at + Vec3{0, 0, -2.5f});
            Kit::Block(car, "Body", {0, 1.1f, 0}, {2.4f, 1, 3.6f}, {.color = Hue::Yellow}, Kit::Movable);
            Kit::Block(car, "Roof", {0, 1.7f, -0.3f}, {2, 0.6f, 2}, {.color = Hue::Yellow}, Kit::Movable);
            car.Add<BoxCollider>(Vec3{2.6f, 2, 3.8f}, Vec3{0, 1, 0}).SetTrigger();
            auto& taxi = car.Add<CarBarry>();
            car.Add<LeadsAway>();  // the player is out of sight for the ride
            taxi.posEnd = root->AddChild("TaxiEnd", at + Vec3{Width + 6, 0, gap / 2});
            taxi.posPlayer = root->AddChild("TaxiDrop", at + Vec3{0, 0.5f, gap + 2});
            Sign("TAXI", -3);
        }
        at.z += gap;
    }

    /// A platform that rises to the next level and comes back down.
    void AddLift(float rise) {
        if (root) {
            Kit::Block(*root, "Shaft", at + Vec3{0, rise, 6}, {Width, rise + SlabDepth, 4}, Paint());
            Object& lift = root->AddChild("Lift", at + Vec3{0, 0, 2});
            Kit::Block(lift, "Platform", {0, 0, 0}, {3.6f, 0.4f, 3.6f},
                       {.color = look.accent, .pattern = Pattern::Studs}, Kit::Movable);
            auto& mover = lift.Add<thangmay>();
            mover.target = lift;
            mover.first = lift.localPosition();
            mover.end = lift.localPosition() + Vec3{0, rise, 0};
            mover.waitFirst = 3;
            mover.waitEnd = 3;
            Sign("LIFT", 1);
        }
        at += Vec3{0, rise, 8};
    }

    /// A button that starts a fan, whose draught lifts the player up to the next level.
    void AddFan(float rise) {
        if (root) {
            auto button = Kit::Pad(*root, "FanButton", at + Vec3{0, 0, 1.5f},
                                   {.color = Hue::Red, .label = "FAN", .icon = Art::Icon("fly"), .diameter = 2.4f});
            Kit::Block(*root, "FanFloor", at + Vec3{0, 0, 3.5f}, {Width, SlabDepth, 7}, Paint());
            Kit::Block(*root, "Ledge", at + Vec3{0, rise, 9}, {Width, rise + SlabDepth, 4}, Paint());
            Object& fanObject = root->AddChild("Fan", at + Vec3{0, 0, 5});
            Object& blades = fanObject.AddChild("Blades", {0, 0.3f, 0});
            for (int i = 0; i < 3; ++i) {
                Object& blade = blades.AddChild("Blade", {}, Yaw(i * 120.0f));
                Kit::Block(blade, "Vane", {0, 0.1f, 0.9f}, {0.5f, 0.1f, 1.8f}, {.color = Hue::Teal}, Kit::Movable);
            }
            Kit::Drum(fanObject, "Housing", {0, 0.2f, 0}, 4.4f, 0.2f, {.color = Colors::Gray}, Kit::Movable);
            Object& draught = AddVolume(*root, "Draught", at + Vec3{0, 0, 5}, {4.4f, rise + 1.2f, 4.4f});
            auto& wind = draught.Add<fan>();
            wind.boxTrigger = draught.Find<BoxCollider>();
            wind.fanObject = blades;
            wind.usedSpeed = true;
            wind.speed = 7;
            auto& push = button.root->Add<pushButton>();
            push._behaviours.push_back(wind);
            Sign("STEP ON THE BUTTON", 1);
        }
        at += Vec3{0, rise, 11};
    }

    /// A kart to drive down a long straight, and where the driving ends.
    void AddKart(float length) {
        if (root) {
            Object& kart = root->AddChild("GoKart", at + Vec3{0, 0, 2});
            Kit::Block(kart, "KartModel", {0, 0.5f, 0}, {1.4f, 0.5f, 2.2f}, {.color = Color::Hex(0xff4d5a)},
                       Kit::Movable);
            kart.Add<BoxCollider>(Vec3{2, 1.5f, 2.6f}, Vec3{0, 0.75f, 0}).SetTrigger();
            kart.Add<go_kit>().meshRenderer = kart.FindInChildren<MeshRenderer>();
            AddVolume(*root, "KartEnd", at + Vec3{0, 0, length - 1}, {Width, 3, 1}).Add<endDriving>();
            Kit::Arch(*root, at + Vec3{0, 0, length - 1}, 0, Width + 1, 4, "PIT STOP", look.accent);
            Sign("DRIVE!", 2);
        }
        AddFloor(length);
    }

    /// A rack of balls, a basket ahead, and a gate that a ball in the basket lifts.
    void AddHoops() {
        if (root) {
            Object& rack = root->AddChild("BallRack", at + Vec3{0, 0, 1.5f});
            rack.Add<BoxCollider>(Vec3{3, 2.5f, 1.5f}, Vec3{0, 1.25f, 0}).SetTrigger();
            auto& shelf = rack.Add<giaBongRo>();
            for (int i = 0; i < 3; ++i) {
                Object& model = rack.AddChild("RackBall", {2.6f, 1 + i * 0.7f, 0});
                Art::ModelBuilder ballModel;
                ballModel.Add(Art::Shapes::Ball({0.6f, 0.6f, 0.6f}, 10), {.color = Color::Hex(0xff8a2a)});
                Art::AddModel(model, ballModel.Build());
                shelf.balls.push_back(model);
            }
            Kit::Block(rack, "Shelf", {2.6f, 2.6f, 0}, {0.3f, 2.6f, 0.6f}, {.color = look.edge});

            Object& basket = root->AddChild("Basket", at + Vec3{0, 1.2f, 8});
            Kit::Drum(basket, "Hoop", {0, 1.3f, 0}, 3, 0.2f, {.color = Hue::Red}, Kit::Decoration);
            basket.Add<BoxCollider>(Vec3{4, 4, 4}, Vec3{0, 1, 0}).SetTrigger();
            auto& hoop = basket.Add<votBongRo>();
            Object& gate = root->AddChild("Gate", at + Vec3{0, 0, 12});
            Kit::Block(gate, "Bars", {0, 3, 0}, {Width, 3, 0.4f}, {.color = look.accent, .pattern = Pattern::Stripes},
                       Kit::Movable);
            hoop.opens.push_back(gate);
            Object& flash = basket.AddChild("Score");
            Art::AddEffect(flash, "confetti");
            hoop.eff = flash.SetActive(false);
            Kit::Label(basket, "HoopLabel", {0, 3.4f, 0}, "THROW A BALL IN!", 0.6f, Hue::Yellow);

            // A ball of the map's own, which the ball reset puts back when it rolls off the edge.
            Object& spare = root->AddChild("SpareBall", at + Vec3{-2.5f, 0.4f, 4});
            spare.SetTag(Tags::Ball).SetLayer(TriggerSphere::BallLayer);
            Art::ModelBuilder spareModel;
            spareModel.Add(Art::Shapes::Ball({0.8f, 0.8f, 0.8f}, 10), {.color = Hue::Blue});
            Art::AddModel(spare, spareModel.Build());
            spare.Add<SphereCollider>(0.4f);
            auto& pushable = spare.Add<ball>();
            pushable.rb = spare.Add<Body>();
            Object& reset = AddVolume(*root, "BallReset", at + Vec3{0, -8, 6}, {Width + 30, 2, 30});
            reset.Add<TriggerSphere>().point = spare.localPosition();
        }
        AddFloor(16);
    }

    /// Three planks to carry, by a narrow ditch.
    void AddPlanks() {
        if (root) {
            Object& stack = root->AddChild("PlankStack", at + Vec3{0, 0, 2});
            stack.Add<BoxCollider>(Vec3{Width, 2, 3}, Vec3{0, 1, 0}).SetTrigger();
            auto& planks = stack.Add<woodenInstance>();
            planks.parant = *root;
            for (int i = 0; i < 3; ++i) planks.points.push_back(stack.AddChild("Slot", {2.8f, 0.2f + i * 0.3f, 0}));
            planks.woodenPrefab = Template<woodenPlate>{
                "Plank", [](Object& plank) -> woodenPlate& {
                    Kit::Block(plank, "Board", {0, 0.1f, 0}, {3.4f, 0.2f, 1},
                               {.color = Color::Hex(0xc58a4a), .pattern = Pattern::Planks}, Kit::Movable);
                    auto& plate = plank.Add<woodenPlate>();
                    plate.MeshCollider = plank.Add<BoxCollider>(Vec3{3.4f, 0.2f, 1}, Vec3{0, 0, 0});
                    plank.Add<BoxCollider>(Vec3{3.6f, 1.5f, 1.4f}, Vec3{0, 0.6f, 0}).SetTrigger();
                    return plate;
                }};
            Sign("CARRY A PLANK", 2);
        }
        AddFloor(5);
        at.z += 2;  // the ditch: a plank bridges it, a jump clears it
    }

    /// The bus home: boarding it ends the chapter. The fence behind it ends it too.
    void AddBus() {
        if (!root) return;
        Object& stop = root->AddChild("BusStop", at + Vec3{0, 0, -4});
        Object& body = stop.AddChild("Bus");
        Kit::Block(body, "Coach", {0, 2.2f, 0}, {3, 2, 7}, {.color = Hue::Yellow, .pattern = Pattern::Stripes},
                   Kit::Movable);
        for (const float z : {-2.2f, 2.2f}) {
            for (const float x : {-1.5f, 1.5f}) {
                Kit::Drum(body, "Wheel", {x, 0.6f, z}, 1.1f, 0.6f, {.color = Color::Hex(0x2a2a38)}, Kit::Movable);
            }
        }
        auto& bus = stop.Add<Glastor::Bus>();
        bus.body = body;
        bus.travel = {0, 0, 40};
        stop.Add<BoxCollider>(Vec3{4, 3, 8}, Vec3{0, 1.5f, 0}).SetTrigger();
        stop.Add<LeadsAway>();
        Kit::Label(stop, "BusLabel", {0, 5, 0}, "BUS HOME", 0.8f, Hue::Yellow);
        Object& fence = AddVolume(*root, "Fence", at + Vec3{0, 0, 6}, {Width + 2, 4, 1});
        fence.Add<Glastor::Fence>();
        fence.Add<LeadsAway>();
        for (float x = -Width / 2; x <= Width / 2; x += 1) {
            Kit::Block(*root, "Picket", at + Vec3{x, 1.2f, 6}, {0.2f, 1.2f, 0.2f}, {.color = Colors::White},
                       Kit::Decoration);
        }
    }

    /// A hall that hums while the player is in it.
    void AddHum(float length) {
        if (root) {
            Object& hall = AddVolume(*root, "MachineHall", at, {Width, 5, length});
            hall.SetLocalPosition(at + Vec3{0, 0, length / 2});
            hall.SetTag("SoundZone");
            for (float z = 2; z < length; z += 6) {
                for (const float side : {-1.0f, 1.0f}) {
                    Object& gear = root->AddChild("Cog", at + Vec3{side * (Width / 2 + 1.5f), 1.5f, z});
                    Kit::Drum(gear, "Wheel", {0, 0, 0}, 2.4f, 0.5f, {.color = look.edge, .pattern = Pattern::Studs},
                              Kit::Movable);
                    gear.SetLocalRotation(Euler(0, 0, 90));
                    auto& blink = gear.Add<AimationSprite>();
                    blink._material = gear.FindInChildren<MeshRenderer>();
                    blink._sprites = RunningLight(look.edge, Hue::Yellow);
                    blink._material->SetColor(Colors::White);  // the frames carry the colours
                }
            }
            Sign("MACHINE HALL", 1);
        }
        AddFloor(length);
    }

    Material Paint() const { return {.color = look.floor, .pattern = look.pattern, .patternSize = 3}; }

    void AddFloor(float length) {
        if (root) {
            Kit::Block(*root, "Floor", at + Vec3{0, 0, length / 2}, {Width, SlabDepth, length}, Paint());
            for (const float side : {-1.0f, 1.0f}) {
                Kit::Block(*root, "Edge", at + Vec3{side * (Width / 2 + 0.25f), 0.3f, length / 2}, {0.5f, 0.6f, length},
                           {.color = look.edge});
            }
            Decorate(length);
        }
        if (lastNode) Node({0, 0, 0.3f});
        at.z += length;
        if (lastNode) Node({0, 0, -0.3f});
    }

    void Decorate(float length) {
        const std::string& kind = look.props[decorations++ % look.props.size()];
        const float side = decorations % 2 ? 1 : -1;
        Object& prop =
            Kit::Prop(*root, kind, at + Vec3{side * (Width / 2 + 3), -SlabDepth, length / 2}, {.solid = false});
        // A big one, a balloon, stands back until it no longer looms over the camera that follows the player: the
        // taller it is, the further its near side from the way.
        Bounds box;
        for (const auto& mesh : prop.FindAllInChildren<MeshRenderer>()) {
            box.Include(mesh->bounds().min);
            box.Include(mesh->bounds().max);
        }
        if (box.IsEmpty()) return;
        const float nearest = side > 0 ? box.min.x - at.x : at.x - box.max.x;  // across from the middle of the way
        const float clearance = Width / 2 + 2 + box.size().y / 2;
        if (nearest < clearance) prop.SetPosition(prop.position() + Vec3{side * (clearance - nearest), 0, 0});
    }

    void AddStairs(float length, float rise) {
        if (root) Kit::Stairs(*root, at, at + Vec3{0, rise, length}, Width - 1, {.color = look.edge});
        at += Vec3{0, rise, length};
        if (lastNode) Node({0, 0, 0.5f});
    }

    /// A wall with a ladder up its face, and the way on along its top.
    void AddLadder(float rise) {
        constexpr float Depth = 3;
        if (root) {
            Kit::Block(*root, "LadderWall", at + Vec3{0, rise, Depth / 2}, {Width, rise + SlabDepth, Depth}, Paint());
            Kit::Ladder(*root, at + Vec3{0, 0, -0.3f}, rise, 0, look.accent);
            Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, -1}, 180, "CLIMB!", look.accent, {3, 1.4f});
        }
        if (lastNode) {
            Node({0, 0, -0.6f});
            nextWay = NodeTraversalType::StartClimb;
            Node({0, rise + 0.4f, -0.6f});
            nextWay = NodeTraversalType::EndClimb;
            Node({0, rise, 1.2f});
        }
        at += Vec3{0, rise, Depth};
    }

    void AddPad(float gap, float rise) {
        if (root) {
            auto pad = Kit::Pad(*root, "JumpPad", at + Vec3{0, 0, -1.2f},
                                {.color = look.accent, .label = "JUMP!", .icon = Art::Icon("up"), .diameter = 2.6f});
            pad.root->Add<JumpAuto>();
        }
        at += Vec3{0, rise, gap};
    }

    /// A wide gap that only the box crosses.
    void AddBox(float gap) {
        if (root) {
            Object& ride = root->AddChild("BoxRide", at + Vec3{0, 0, -2.5f});
            Object& body = ride.AddChild("Box");
            Kit::Block(body, "Crate", {0, 0, 0}, {3.2f, 1.2f, 3.2f},
                       {.color = look.accent, .pattern = Pattern::Stripes}, Kit::Movable);
            Object& seat = body.AddChild("Seat", {0, 0.1f, 0});
            Kit::Label(body, "RideLabel", {0, 2.6f, 0}, "HOP IN!", 0.7f, look.accent);
            auto& box = body.Add<boxQay>();
            box.body = body;
            box.point = seat;
            box.travel = {0, 0, gap + 5};
            body.Add<BoxCollider>(Vec3{2.6f, 2, 2.6f}, Vec3{0, 1, 0}).SetTrigger();
            box.pointEnd = ride.AddChild("Off", {0, 0, gap + 7});
            Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, -3}, 180, "RIDE THE BOX", look.accent, {4, 1.4f});
        }
        at.z += gap;
    }

    void AddCheckPoint() {
        const int id = checkPoints++;
        stretch = id;
        if (lastNode) Node({0, 0, 0.5f});
        Node({0, 0, 2.5f}, true);
        if (!root) return;
        Object& flag = root->AddChild(fmt::format("CheckPoint{}", id), at + Vec3{0, 0, 1.5f});
        auto& point = flag.Add<checkPoint>();
        point.ID = id;
        if (id == 0) {
            // Two allies keep the player company from the start, and wander rather than race on.
            point.CheckPointType = CheckPointType::SpawnBotNavMesh;
            point.numBotsToSpawn = 2;
            point.WanderOnly = true;
            for (const float side : {-1.0f, 1.0f})
                point.SpawnPoint.push_back(flag.AddChild("AllySpawn", {side * 2.5f, 0, 4}));
        }
        flag.Add<BoxCollider>(Vec3{Width, 4, 1.5f}, Vec3{0, 2, 0}).SetTrigger();
        for (const float side : {-1.0f, 1.0f}) {
            Object& post = Kit::Drum(flag, "Post", {side * (Width / 2 + 0.4f), 3.2f, 0}, 0.35f, 3.2f,
                                     {.color = Hue::Gray}, Kit::Movable);
            point.lights.push_back(post.FindInChildren<Drawable>());
        }
        Kit::Label(flag, "Number", {0, 3.6f, 0}, fmt::format("CHECKPOINT {}", id + 1), 0.7f, Hue::Yellow);
    }

    void AddFinish() {
        if (!root) return;
        Object& end = root->AddChild("EndGame", at + Vec3{0, 0, -3});
        end.Add<EndGame>();
        end.Add<LeadsAway>();  // a win ends the visit
        end.Add<BoxCollider>(Vec3{Width, 4, 2}, Vec3{0, 2, 0}).SetTrigger();
        Kit::Arch(*root, at + Vec3{0, 0, -3}, 0, Width + 1, 5, "FINISH", look.accent);
    }

    Object* root;
    const Look& look;
    int decorations = 0;
    int stretch = 0;
    Ref<AgentNode> lastNode;
    NodeTraversalType nextWay = NodeTraversalType::Walk;
};

void BuildMap(Scene& scene, ChappterType chapter, int mapIndex) {
    const ChapterCourse& course = Courses().at(chapter);
    CourseBuilder walk(nullptr, course.look);
    for (int i = 0; i < mapIndex; ++i) walk.Lay(course.maps[i]);

    Object& root = scene.Add("Map");
    // Guards walk on a mesh that is baked as the map loads.
    auto& ground = root.Add<NavSurface>();
    ground.settings.layers = LayerMask::Of(Art::Layers::Ground);
    CourseBuilder builder(&root, course.look);
    builder.at = walk.at;
    builder.checkPoints = walk.checkPoints;
    const Vec3 start = walk.at;
    builder.Lay(course.maps[mapIndex]);
    const Vec3 end = builder.at;
    auto& spawns = root.Add<SpawnPointManager>();
    for (const auto& point : root.FindAllInChildren<checkPoint>())
        std::ranges::copy(point->SpawnPoint, std::back_inserter(spawns.spawnPoints));

    // Below everything: whoever falls off is caught here and comes back at the checkpoint.
    const float length = end.z - start.z + 40;
    Object& fall = root.AddChild("KillVolume", {0, start.y - KillDepth, (start.z + end.z) / 2});
    fall.Add<BoxCollider>(Vec3{200, 4, length}).SetTrigger();
    fall.Add<trap>();
}

}  // namespace

std::vector<SceneRecord> ChapterScenes() {
    const ChapterData chapters = ChapterData::Load();
    std::vector<SceneRecord> scenes;
    for (const auto& [chapter, unit] : chapters.chapters) {
        const auto& course = Courses().at(chapter);
        for (int i = 0; i < std::ssize(unit.maps); ++i) {
            if (i >= std::ssize(course.maps)) break;
            scenes.push_back(
                {.name = unit.maps[i], .recipe = [chapter, i](Scene& scene) { BuildMap(scene, chapter, i); }});
        }
    }
    return scenes;
}

}  // namespace Glastor
