#pragma once

#include <variant>

#include "art/level/level.h"
#include "modes/quarrow/agents/agent_node.h"
#include "modes/quarrow/world/moving_platform.h"

namespace Quarrow {

class MapController;

namespace Kit = Art::Level;

/// The look of a course: its sky, the paint of its floors and what floats around it.
struct CourseLook {
    std::string sky;
    Color floor, trim, accent;
    Pattern pattern = Pattern::Checker;
    std::vector<std::string> props;  // strewn far around the course
};

/// Lays a course piece by piece along +Z, from the start to the finish. Each piece begins where the last one ended,
/// notes the way over it for the runners (the graph) and for anyone who follows it (the markers of "Route"), and
/// keeps count of where the course has been, so that the volume that catches fallers lies under all of it.
class Course {
public:
    Course(Scene& scene, int level, const CourseLook& look);

    Object& map;
    MapController& controller;
    const CourseLook look;
    const int level;

    /// The middle of the far edge of the last floor, on its top.
    Vec3 end() const { return cursor; }

    // ---- Pieces, in the order in which they are run

    /// The start: the player's place, the runners' places behind it, and a sign.
    void Start(std::string_view sign);
    /// A floor that goes on from the last one, at `gap` metres ahead and `rise` metres higher.
    Object& Floor(float length, float width = 6, float gap = 0, float rise = 0, float shift = 0,
                  Kit::Options options = {});
    /// A staircase of `count` blocks, each `rise` higher and `gap` further.
    void Steps(int count, float rise, float gap, float depth = 3, float width = 4);
    /// A wall of `rise` metres with a ladder up its face, and a floor on top.
    void Ladder(float rise, float length = 8);
    /// A plate on a short floor that throws the player 10 m up, and the higher floor it throws to.
    void LaunchPlate(float rise, float gap);
    /// A deck that slides back and forth across the way (sideways, along or up).
    void Slider(Vec3 offset, float speed, float gap, Vec2 size = {5, 5});
    /// A disc that turns on and on about the vertical, or swings back and forth through `sweep` degrees.
    void Turntable(float diameter, float degreesPerSecond, float gap, float sweep = 0);
    /// A floor with a glowing strip that hurts 5 every half second.
    void Hazard(float length, float stripLength, float width = 6);
    /// Tiles that drop away soon after they are stepped on, and come back.
    void Crumbling(int count, float gap);
    /// A stand off the way, with a figure on it that only the hook reaches.
    void HookIsland(float side, float height, float ahead);
    /// A figure of the collection, `side` metres off the middle of the last floor, `ahead` metres before its end.
    void Figure(float side = 0, float ahead = 2, float height = 0);
    /// A pad with an offer of an item, on the last floor.
    void Offer(float side, float ahead, std::variant<CoilType, SlapType, CharacterType> item);
    /// A sign on the last floor.
    void Sign(std::string_view text, float side = -4, float ahead = 3, Color color = Color::Hex(0xffffff));
    /// The finish, its board, the last node of the graph inside it, and the volume that catches fallers.
    void Finish();

private:
    void StartPet(float width, float length);
    Ref<AgentNode> AddNode(Object& parent, Vec3 localPosition, Vec2 wait = {0.2f, 0.8f});
    void Link(Ref<AgentNode> from, Ref<AgentNode> to, NodeTraversalType type);
    /// Goes on from the last node to `entry`.
    void Reach(Ref<AgentNode> entry, NodeTraversalType type);
    void Note(Vec3 point);
    Material Paint(float shade = 0) const;
    ZibbitType NextFigureType();

    Object& route;  // markers of the way, in order
    Ref<Object> lastFloor;
    Ref<AgentNode> lastNode;
    Vec3 cursor;
    Vec3 lowest{Infinity}, highest{-Infinity};
    int figures = 0;
    bool offDeck = false;    // the last piece moves: the next floor is reached by a jump
    bool quietExit = false;  // the next floor adds no marker at its far end
};

/// The look of each course, from the first to the last.
const CourseLook& LookOf(int level);

}  // namespace Quarrow
