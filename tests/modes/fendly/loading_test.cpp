#include <functional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/scene_loading.h"
#include "modes/fendly/mode.h"
#include "tests/modes/mode_test.h"

namespace Common {
namespace {

/// Each object under the map, in the order of the tree, with how many components it has.
std::vector<std::string> MapTree(const Scene& scene) {
    std::vector<std::string> lines;
    const std::function<void(const Object&, int)> visit = [&](const Object& object, int depth) {
        lines.push_back(fmt::format("{:>{}}{} {}", "", depth, object.name(), object.components().size()));
        for (int i = 0; i < object.childCount(); ++i) visit(object.child(i), depth + 1);
    };
    for (int i = 0; i < scene.rootCount(); ++i) {
        if (scene.root(i).name() == "Map") visit(scene.root(i), 0);
    }
    return lines;
}

class FendlyLoading : public ModeTest {
protected:
    FendlyLoading() {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Scenes::SetCatalogue({Fendly::Mode().scene});
    }
};

TEST_F(FendlyLoading, BesidePlayTheMapIsWholeWithinTheLoadingPanelsSecondAndAsIfBuiltAtOnce) {
    // The rivals' houses fill themselves with random zibbits as they wake: the same in both.
    SeedRandom(5);
    const SceneOperation beside = Scenes::Load(Fendly::Mode().scene.name, LoadMode::Beside);
    int frames = 0;
    for (; !beside.IsDone() && frames < 120; ++frames) RunFrames();
    ASSERT_TRUE(beside.Succeeded());
    // The loading panel lets the mode wake a second after it starts building it: a later map would start it late.
    EXPECT_LT(frames, 60);
    const std::vector<std::string> built = MapTree(*beside.scene());
    ASSERT_GT(built.size(), 1000u);

    Scenes::Unload(beside.scene());
    RunFrames(2);
    SeedRandom(5);
    const SceneOperation atOnce = Scenes::Load(Fendly::Mode().scene.name, LoadMode::Additive);
    RunFrames();
    ASSERT_TRUE(atOnce.Succeeded());
    EXPECT_EQ(MapTree(*atOnce.scene()), built);
}

}  // namespace
}  // namespace Common
