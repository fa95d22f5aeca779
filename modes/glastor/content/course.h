#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "modes/glastor/data/enums.h"
#include "modes/glastor/rivals/agent_node.h"

// The chapters' courses: what each map is made of, and the builder that lays it. Each kind of piece is laid in the
// file of its family: the way itself (course_way.cpp), the rides (course_rides.cpp), what fights or hurts the player
// (course_foes.cpp) and what the player works out (course_puzzles.cpp).
namespace Glastor {
class DoorAutoOpen;
}

namespace Glastor::Course {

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

/// Every chapter's look and maps.
const std::map<ChappterType, ChapterCourse>& Courses();

constexpr float Width = 8;         // of the course, metres
constexpr float SlabDepth = 1.5f;  // metres
constexpr float KillDepth = 14;    // metres below the start of a map
constexpr float CatchDepth = 5;    // metres below a stretch's floor, where a player who falls off it is caught

/// A stretch of the way along the course, in metres along Z, and the top of its lowest floor.
struct Stretch {
    float from, to, floor;
};

/// Lays a map's steps. Without a root it only walks them, to find where a later map begins.
class CourseBuilder {
public:
    CourseBuilder(Object* root, const Look& look) : root(root), look(look) {}

    void Lay(std::span<const Step> steps) {
        for (const Step& step : steps) {
            const Vec3 from = at;
            LayStep(step);
            KeepStretch(from);
        }
    }

    Vec3 at{};                       // the top of the course where the next piece starts
    int checkPoints = 0;             // laid so far, in this chapter
    std::vector<Stretch> stretches;  // of the way laid, in order along it: the way only ever climbs

private:
    static constexpr float Lane = 2.5f;     // the bots keep to the right of the way
    static constexpr float FlagAt = 1.5f;   // metres from where a checkpoint is laid to its flag
    static constexpr float StartAhead = 3;  // metres from a flag to where the bots start

    /// A node of the bots' graph, reached from the last one by `nextWay`.
    void Node(Vec3 offset, bool isStart = false);
    /// Bots go no further: rides, doors and pads are the player's.
    void EndPath() { lastNode = {}; }
    void LayStep(const Step& step);
    /// The piece laid from `from` to `at`, which lies no lower than where it began.
    void KeepStretch(Vec3 from);

    // The way, in course_way.cpp.
    void AddFloor(float length);
    void Decorate(float length);
    void AddStairs(float length, float rise);
    /// A wall with a ladder up its face, and the way on along its top.
    void AddLadder(float rise);
    void AddPad(float gap, float rise);
    void AddCheckPoint();
    void AddFinish();
    /// A pad on a ledge beside the way that gives one of the hub's items for videos. It stands some way ahead, so
    /// that from a checkpoint its badge is seen in the open and not under the HUD's menu.
    void AddPickup(int kind);
    /// A trigger volume on its own child, standing on `base`.
    Object& AddVolume(Object& parent, std::string name, Vec3 base, Vec3 size);
    void Sign(std::string_view text, float z = -1);
    /// A call to the player where a ride or a climb holds the player a while: it faces the camera, and so gives way
    /// to the HUD's buttons rather than lie under them as a sign on posts beside the way would for the whole ride.
    void Call(std::string_view text, Vec3 offset);
    Material Paint() const { return {.color = look.floor, .pattern = look.pattern, .patternSize = 3}; }

    // The rides, in course_rides.cpp.
    /// A belt that runs the player along faster.
    void AddSpeedStrip(float length);
    /// A wide gap that only the box crosses.
    void AddBox(float gap);
    /// A pad that sends the player over a gap too wide to jump.
    void AddTeleport(float gap);
    /// A line across a gap, with a pulley that a step on the button brings back to the start.
    void AddPulley(float gap);
    /// A car on rails over a hill of points, across a gap.
    void AddCoaster(float gap);
    /// A seat that spins as it drifts over a gap.
    void AddSpin(float gap);
    /// A car that takes the player round out of sight and sets it down across the gap.
    void AddCar(float gap);
    /// A platform that rises to the next level and comes back down.
    void AddLift(float rise);
    /// A kart to drive down a long straight, and where the driving ends.
    void AddKart(float length);
    /// The bus home: boarding it ends the chapter. The fence behind it ends it too.
    void AddBus();

    // What fights or hurts the player, in course_foes.cpp.
    /// Spikes on both sides of the way, which leave the middle clear.
    void AddSpikes(float length);
    /// Crushers that pound the side lanes.
    void AddCrushers(float length);
    /// A wide yard where a guard walks its rounds, and chases a player who comes in.
    void AddYard(float length);
    /// A side deck off the way where the wave game is played; winning it shows a ladder up to a lookout.
    void AddWaves();
    /// A yard where a robot roams on the mesh and fires bursts of rockets at whoever comes in.
    void AddRobotArena(float length);
    /// A boss at the end of an arena, who duels whoever comes in: its shots against the player's.
    void AddArena(float length);

    // What the player works out, in course_puzzles.cpp.
    /// A frame across the course with two leaves that swing open.
    DoorAutoOpen& AddDoorFrame(Object& door, Color leafColor, bool withKey);
    void AddDoor();
    /// The key lies along the way; the door at the end opens only for a player who holds it.
    void AddKeyDoor(float length);
    /// A button that starts a fan, whose draught lifts the player up to the next level.
    void AddFan(float rise);
    /// A rack of balls, a basket ahead, and a gate that a ball in the basket lifts.
    void AddHoops();
    /// Three planks to carry, by a narrow ditch.
    void AddPlanks();
    /// A hall that hums while the player is in it.
    void AddHum(float length);

    Object* root;
    const Look& look;
    int decorations = 0;
    int stretch = 0;
    Ref<AgentNode> lastNode;
    float startAt = 0;  // metres along the course: the last start laid
    NodeTraversalType nextWay = NodeTraversalType::Walk;
};

}  // namespace Glastor::Course
