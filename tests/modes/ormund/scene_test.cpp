#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_loading.h"
#include "hub/content/managers.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/items/map_stands.h"
#include "services/services.h"
#include "tests/modes/mode_test.h"

namespace Ormund {
namespace {

/// Every object of a tree, depth first, each with the kinds of its components in their order.
void List(const Object& object, std::vector<std::string>& lines) {
    std::string line = object.name();
    for (const auto& component : object.components()) {
        const Component& kind = *component;
        line += fmt::format(" {}", typeid(kind).name());
    }
    lines.push_back(std::move(line));
    for (int i = 0; i < object.childCount(); ++i) List(object.child(i), lines);
}

std::vector<std::string> Contents(const Scene& scene) {
    std::vector<std::string> lines;
    for (int i = 0; i < scene.rootCount(); ++i) List(scene.root(i), lines);
    return lines;
}

/// The mode's scene from its catalogue entry, over the services and the hub's managers.
class OrmundSceneLoadTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Scenes::SetCatalogue({Mode().scene});
    }

    /// The scene loaded that way, after as many frames as it took.
    Ref<Scene> Load(LoadMode mode, int& frames) {
        const SceneOperation load = Scenes::Load(std::string(SceneName), mode);
        for (frames = 0; !load.IsDone() && frames < 600; ++frames) RunFrames();
        EXPECT_TRUE(load.Succeeded());
        return load.scene();
    }
};

// Behind the loading panel the scene is built in two frames, neither of them a stall: the recipe's, and the next one,
// which also bakes the first tiles of the mesh. So a load that nobody holds, such as the way through the portal, is
// whole as soon as it was when the recipe made everything in one go.
TEST_F(OrmundSceneLoadTest, BesidePlayTheStandsComeInTheFrameAfterTheRecipeAndTheSceneIsTheSameAsAtOnce) {
    const SceneOperation held = Scenes::Load(std::string(SceneName), LoadMode::Beside).Hold();
    RunFrames();
    const Ref<Scene> built = held.scene();
    ASSERT_TRUE(built);
    ASSERT_EQ(Scenes::FindAll<GameController>(Inactive::Include).size(), 1U) << "the recipe makes the managers";
    EXPECT_EQ(Scenes::FindAll<House>(Inactive::Include).size(), 8U) << "and the houses";
    EXPECT_TRUE(Scenes::FindAll<MapStands>(Inactive::Include).empty());
    RunFrames();
    EXPECT_EQ(Scenes::FindAll<MapStands>(Inactive::Include).size(), 1U) << "the piece comes in the next frame";
    EXPECT_FALSE(Scenes::IsWhole(*built)) << "its mesh is still being baked";
    held.Hold(false);
    for (int frame = 0; !held.IsDone() && frame < 600; ++frame) RunFrames();
    ASSERT_TRUE(held.Succeeded());

    // Once the mode's manager is there, a load beside play and one at once make the same scene.
    Scenes::Unload(built);
    RunFrames();
    int besideFrames = 0, onceFrames = 0;
    const Ref<Scene> again = Load(LoadMode::Beside, besideFrames);
    ASSERT_TRUE(again);
    const std::vector<std::string> besideAgain = Contents(*again);
    Scenes::Unload(again);
    RunFrames();
    const Ref<Scene> once = Load(LoadMode::Additive, onceFrames);
    ASSERT_TRUE(once);
    EXPECT_EQ(onceFrames, 1);
    EXPECT_EQ(besideAgain, Contents(*once));
    EXPECT_GT(besideAgain.size(), 2000U);
}

}  // namespace
}  // namespace Ormund
