#include <algorithm>
#include <iterator>
#include <vector>

#include "art/level/level.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"

namespace Glastor {

namespace {

using Course::ChapterCourse;
using Course::CourseBuilder;
using Course::Courses;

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
