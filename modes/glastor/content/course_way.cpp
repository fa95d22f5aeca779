#include <algorithm>
#include <string>
#include <string_view>

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/shared/leads_away.h"

namespace Glastor::Course {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

void CourseBuilder::Node(Vec3 offset, bool isStart) {
    if (!root) return;
    // From a start the way goes on ahead: never back past the flag, where the player stands, towards the camera.
    if (lastNode && lastNode->isStartNode && nextWay == NodeTraversalType::Walk && (at + offset).z < startAt) return;
    Object& place = root->AddChild("Node", at + Vec3{Lane, 0, 0} + offset);
    auto& node = place.Add<AgentNode>();
    node.nodeCheckpointID = stretch;
    node.isStartNode = isStart;
    if (lastNode) lastNode->connections.push_back({node, nextWay});
    nextWay = NodeTraversalType::Walk;
    lastNode = node;
}

void CourseBuilder::LayStep(const Step& step) {
    using enum Step::Kind;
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

void CourseBuilder::KeepStretch(Vec3 from) {
    if (at.z <= from.z) return;  // a flag or a pickup, laid where the way is
    const float floor = std::min(from.y, at.y);
    if (!stretches.empty() && stretches.back().floor == floor && stretches.back().to == from.z) {
        stretches.back().to = at.z;
    } else {
        stretches.push_back({from.z, at.z, floor});
    }
}

Object& CourseBuilder::AddVolume(Object& parent, std::string name, Vec3 base, Vec3 size) {
    Object& zone = parent.AddChild(std::move(name), base);
    zone.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).SetTrigger();
    return zone;
}

void CourseBuilder::Sign(std::string_view text, float z) {
    Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, z}, 180, text, look.accent, {4, 1.4f});
}

void CourseBuilder::Call(std::string_view text, Vec3 offset) {
    Kit::Label(*root, "Call", at + offset, text, 0.9f, look.accent);
}

void CourseBuilder::AddFloor(float length) {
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

void CourseBuilder::Decorate(float length) {
    const std::string& kind = look.props[decorations++ % look.props.size()];
    const float side = decorations % 2 ? 1 : -1;
    Object& prop = Kit::Prop(*root, kind, at + Vec3{side * (Width / 2 + 3), -SlabDepth, length / 2}, {.solid = false});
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

void CourseBuilder::AddStairs(float length, float rise) {
    if (root) Kit::Stairs(*root, at, at + Vec3{0, rise, length}, Width - 1, {.color = look.edge});
    at += Vec3{0, rise, length};
    if (lastNode) Node({0, 0, 0.5f});
}

void CourseBuilder::AddLadder(float rise) {
    constexpr float Depth = 3;
    if (root) {
        Kit::Block(*root, "LadderWall", at + Vec3{0, rise, Depth / 2}, {Width, rise + SlabDepth, Depth}, Paint());
        Kit::Ladder(*root, at + Vec3{0, 0, -0.3f}, rise, 0, look.accent);
        Call("CLIMB!", {2.8f, 2.4f, -0.6f});  // on the wall beside the ladder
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

void CourseBuilder::AddPad(float gap, float rise) {
    if (root) {
        auto pad = Kit::Pad(*root, "JumpPad", at + Vec3{0, 0, -1.2f},
                            {.color = look.accent, .label = "JUMP!", .icon = Art::Icon("up"), .diameter = 2.6f});
        pad.root->Add<JumpAuto>();
    }
    at += Vec3{0, rise, gap};
}

void CourseBuilder::AddCheckPoint() {
    const int id = checkPoints++;
    stretch = id;
    if (lastNode) Node({0, 0, 0.5f});
    // The bots gather some way ahead of the flag, where the player stands, and so keep out of the near part of the
    // view and clear of the HUD's buttons while they wait to start.
    startAt = at.z + FlagAt + StartAhead;
    Node({0, 0, FlagAt + StartAhead}, true);
    if (!root) return;
    Object& flag = root->AddChild(fmt::format("CheckPoint{}", id), at + Vec3{0, 0, FlagAt});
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
        Object& post = Kit::Drum(flag, "Post", {side * (Width / 2 + 0.4f), 3.2f, 0}, 0.35f, 3.2f, {.color = Hue::Gray},
                                 Kit::Movable);
        point.lights.push_back(post.FindInChildren<Drawable>());
    }
    // The progress bar counts the flags reached after the first, where the chapter starts: flag n reads n.
    const std::string number = id == 0 ? std::string("START") : fmt::format("CHECKPOINT {}", id);
    Kit::Label(flag, "Number", {0, 3.6f, 0}, number, 0.7f, Hue::Yellow);
}

void CourseBuilder::AddFinish() {
    if (!root) return;
    Object& end = root->AddChild("EndGame", at + Vec3{0, 0, -3});
    end.Add<EndGame>();
    end.Add<LeadsAway>();  // a win ends the visit
    end.Add<BoxCollider>(Vec3{Width, 4, 2}, Vec3{0, 2, 0}).SetTrigger();
    Kit::Arch(*root, at + Vec3{0, 0, -3}, 0, Width + 1, 5, "FINISH", look.accent);
}

void CourseBuilder::AddPickup(int kind) {
    if (!root) return;
    const Vec3 ledge = at + Vec3{-(Width / 2 + 2.5f), 0, 9};
    Kit::Block(*root, "PickupLedge", ledge, {5, SlabDepth, 5}, {.color = look.edge});
    // The first ledge stands just ahead of the start, in front of the board: its name and count show as the player
    // comes up to it, where they have moved clear of the board, not over the board's rows from the start.
    constexpr float ReadWithin = 10;  // metres from the camera, which starts 17 m from the first ledge
    switch (kind) {
        case 0: Shared::AddOffer<CoilRewardOnMap>(*root, {CoilType::SpeedCoil}, ledge).SetReadWithin(ReadWithin); break;
        case 1: Shared::AddOffer<SlapRewardOnMap>(*root, {SlapType::IceSlap}, ledge).SetReadWithin(ReadWithin); break;
        default:
            Shared::AddOffer<SkinOnMapController>(*root, {CharacterType::NeonKitty}, ledge).SetReadWithin(ReadWithin);
            break;
    }
}

}  // namespace Glastor::Course
