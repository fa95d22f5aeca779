#include <span>

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "hub/kit/leads_away.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"

namespace Glastor {

namespace {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

/// One piece of a course, laid from where the last one ended, along +Z.
struct Step {
    enum Kind { Floor, Gap, Stairs, Ladder, Pad, Box, Check, Finish } kind;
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
            {Floor, 8},
            {Pad, 6, 2.5f},
            {Floor, 10}},
           {{Check},
            {Floor, 8},
            {Box, 22},
            {Check},
            {Floor, 8},
            {Ladder, 0, 5},
            {Floor, 10},
            {Gap, 3},
            {Floor, 8},
            {Finish}}}}},
        {ChappterType::C2,
         {{Color::Hex(0xf2d59a), Color::Hex(0x7fc8e8), Hue::Blue, Pattern::Stripes, {"palm", "parasol", "sandcastle"}},
          {{{Check},
            {Floor, 12},
            {Gap, 3},
            {Floor, 6},
            {Gap, 3, 1},
            {Floor, 8},
            {Check},
            {Floor, 6},
            {Ladder, 0, 4},
            {Floor, 10}},
           {{Check}, {Floor, 8}, {Pad, 6, 2}, {Floor, 8}, {Box, 20}, {Check}, {Floor, 10}, {Finish}}}}},
        {ChappterType::C3,
         {{Color::Hex(0xf7b6d2),
           Color::Hex(0xfff0a8),
           Hue::Purple,
           Pattern::Speckle,
           {"lollipop", "cupcake", "toadstool"}},
          {{{Check}, {Floor, 10}, {Stairs, 8, 3}, {Floor, 6}, {Gap, 3}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Pad, 6, 2.5f}, {Floor, 8}, {Gap, 3.5f}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Box, 20}, {Check}, {Floor, 8}, {Ladder, 0, 5}, {Floor, 8}, {Finish}}}}},
        {ChappterType::C4,
         {{Color::Hex(0xdfeaf5), Color::Hex(0x9fb8d8), Hue::Teal, Pattern::Bricks, {"pine", "snowman", "crystal"}},
          {{{Check}, {Floor, 12}, {Ladder, 0, 4}, {Floor, 8}, {Gap, 3}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Stairs, 8, 3}, {Floor, 6}, {Box, 20}, {Check}, {Floor, 10}, {Finish}}}}},
        {ChappterType::C5,
         {{Color::Hex(0xb9a58e), Color::Hex(0x6f7d8c), Hue::Orange, Pattern::Bricks, {"crate", "bolt", "lamp", "rock"}},
          {{{Check},
            {Floor, 12},
            {Gap, 3},
            {Floor, 8},
            {Ladder, 0, 5},
            {Floor, 8},
            {Check},
            {Floor, 6},
            {Pad, 6, 2},
            {Floor, 10}},
           {{Check},
            {Floor, 8},
            {Box, 22},
            {Check},
            {Floor, 8},
            {Stairs, 8, 3},
            {Floor, 6},
            {Gap, 3.5f},
            {Floor, 10},
            {Finish}}}}},
        {ChappterType::C6,
         {{Color::Hex(0xc8d8ff), Color::Hex(0xffffff), Hue::Pink, Pattern::Checker, {"cloud", "balloon", "spire"}},
          {{{Check}, {Floor, 10}, {Gap, 3}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Pad, 6, 2.5f}, {Floor, 8}, {Ladder, 0, 4}, {Floor, 8}},
           {{Check}, {Floor, 8}, {Box, 20}, {Check}, {Floor, 8}, {Stairs, 8, 3}, {Floor, 8}, {Finish}}}}},
    };
    return courses;
}

constexpr float Width = 8;         // of the course, metres
constexpr float SlabDepth = 1.5f;  // metres
constexpr float KillDepth = 14;    // metres below the start of a map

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
    void LayStep(const Step& step) {
        switch (step.kind) {
            case Floor: AddFloor(step.length); break;
            case Gap: at += Vec3{0, step.rise, step.length}; break;
            case Stairs: AddStairs(step.length, step.rise); break;
            case Ladder: AddLadder(step.rise); break;
            case Pad: AddPad(step.length, step.rise); break;
            case Box: AddBox(step.length); break;
            case Check: AddCheckPoint(); break;
            case Finish: AddFinish(); break;
        }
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
        at.z += length;
    }

    void Decorate(float length) {
        const std::string& kind = look.props[decorations++ % look.props.size()];
        const float side = decorations % 2 ? 1 : -1;
        Kit::Prop(*root, kind, at + Vec3{side * (Width / 2 + 3), -SlabDepth, length / 2}, {.solid = false});
    }

    void AddStairs(float length, float rise) {
        if (root) Kit::Stairs(*root, at, at + Vec3{0, rise, length}, Width - 1, {.color = look.edge});
        at += Vec3{0, rise, length};
    }

    /// A wall with a ladder up its face, and the way on along its top.
    void AddLadder(float rise) {
        constexpr float Depth = 3;
        if (root) {
            Kit::Block(*root, "LadderWall", at + Vec3{0, rise, Depth / 2}, {Width, rise + SlabDepth, Depth}, Paint());
            Kit::Ladder(*root, at + Vec3{0, 0, -0.3f}, rise, 0, look.accent);
            Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, -1}, 180, "CLIMB!", look.accent, {3, 1.4f});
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
        if (!root) return;
        Object& flag = root->AddChild(fmt::format("CheckPoint{}", id), at + Vec3{0, 0, 1.5f});
        auto& point = flag.Add<checkPoint>();
        point.ID = id;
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
};

void BuildMap(Scene& scene, ChappterType chapter, int mapIndex) {
    const ChapterCourse& course = Courses().at(chapter);
    CourseBuilder walk(nullptr, course.look);
    for (int i = 0; i < mapIndex; ++i) walk.Lay(course.maps[i]);

    Object& root = scene.Add("Map");
    CourseBuilder builder(&root, course.look);
    builder.at = walk.at;
    builder.checkPoints = walk.checkPoints;
    const Vec3 start = walk.at;
    builder.Lay(course.maps[mapIndex]);
    const Vec3 end = builder.at;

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
