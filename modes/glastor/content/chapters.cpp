#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "art/level/level.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/zones.h"

namespace Glastor {

namespace {

using Course::ChapterCourse;
using Course::CourseBuilder;
using Course::Courses;
using Course::Stretch;

/// Under each stretch of the map's way, a little below its lowest floor, the volume that catches a player who falls
/// off it. Those at the ends of the chapter reach on past them, for a fall off the start or beyond the finish.
void AddFallCatches(Object& root, std::span<const Stretch> stretches, bool first, bool last) {
    constexpr float PastTheEnds = 20;  // metres
    constexpr float Across = 200, Thickness = 4;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const float from = stretch.from - (first && i == 0 ? PastTheEnds : 0);
        const float to = stretch.to + (last && i + 1 == stretches.size() ? PastTheEnds : 0);
        Object& volume =
            root.AddChild("FallCatch", {0, stretch.floor - Course::CatchDepth - Thickness / 2, (from + to) / 2});
        volume.Add<BoxCollider>(Vec3{Across, Thickness, to - from}).SetTrigger();
        auto& catcher = volume.Add<FallCatch>();
        catcher.floor = stretch.floor;
        catcher.from = from;
        catcher.to = to;
    }
}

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

    AddFallCatches(root, builder.stretches, mapIndex == 0, mapIndex + 1 == std::ssize(course.maps));

    // Below everything: whatever else falls off is caught here.
    const float length = end.z - start.z + 40;
    Object& fall = root.AddChild("KillVolume", {0, start.y - Course::KillDepth, (start.z + end.z) / 2});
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
