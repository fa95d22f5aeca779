/*
 * Checks the creatures' meshes, their idle movement, the change of look, and names and icons.
 * Movement is worked out in the pose hook just before drawing, so the tests call that hook through
 * `Look` instead of drawing. Creatures stand 10 units ahead of the origin, or behind it, to be
 * inside or outside that view.
 */
#include "art/zibbits/zibbit.h"

#include "art/model/model.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "tests/support/engine_test.h"

namespace Art {
namespace {

class ZibbitTest : public EngineTest {
protected:
    /// As a camera at the origin would before drawing.
    static void Look(Vec3 direction) {
        // The view is square, one radian wide, and reaches from 0.1 to 500.
        DrawHooks::Pose()(View({}, LookRotation(direction), glm::perspective(1.0f, 1.0f, 0.1f, 500.0f)));
    }
};

TEST_F(ZibbitTest, EveryCreatureHasAShapeOfItsOwnWithinTheBudget) {
    EXPECT_EQ(ZibbitNames().size(), 89u);
    std::set<std::vector<std::uint32_t>> shapes;
    int triangles = 0;
    for (const std::string& name : ZibbitNames()) {
        SCOPED_TRACE(name);
        const Model& model = ZibbitMeshes(name);
        const int count = model.near->triangleCount();
        triangles += count;
        // Compares the order in which triangles use their vertices, not positions or colours. A
        // creature that is merely another one recoloured or stretched therefore fails.
        EXPECT_TRUE(shapes.insert(model.near->indices()).second);
        EXPECT_LE(count, 650);
        EXPECT_LE(model.far->triangleCount(), 300);
        EXPECT_NEAR(model.bounds.max.y, 2.2f, 0.6f);
        EXPECT_GT(model.bounds.min.y, -0.06f);
        EXPECT_TRUE(std::ranges::any_of(model.near->vertices(), &Vertex::keepsColor)) << "a face that no variant hides";

        auto& zibbit = AddZibbit(NewObject(name, {0, 0, 10}), {name});
        Look(Axis::Forward);
        // A scale other than 1 is the sign that the idle movement has been applied.
        EXPECT_NE(zibbit.renderer().transform().localScale(), Vec3(1)) << "it idles";
        // Removed at once, so that the next creature is not posed among all the earlier ones.
        zibbit.object().DestroyNow();
    }
    // The whole-number division drops the remainder, so the average may lie just below 521.
    EXPECT_LE(triangles / std::ssize(ZibbitNames()), 520);
}

TEST_F(ZibbitTest, OnlyWhatIsAboutToBeDrawnMoves) {
    const Transform& seen = AddZibbit(NewObject("Seen", {0, 0, 10}), {"TimCheese"}).renderer().transform();
    const Transform& behind = AddZibbit(NewObject("Behind", {0, 0, -10}), {"TimCheese"}).renderer().transform();
    RunSeconds(1);
    // A second of running time alone leaves the scale untouched. This makes the change after
    // `Look` proof that the hook does the work.
    EXPECT_EQ(seen.localScale(), Vec3(1));
    Look(Axis::Forward);
    EXPECT_NE(seen.localScale(), Vec3(1));
    EXPECT_EQ(behind.localScale(), Vec3(1));
}

TEST_F(ZibbitTest, ANewLookLeavesNothingOfTheOld) {
    auto& zibbit = AddZibbit(NewObject("Stand", {0, 0, 10}), ZibbitLook::Parse("LaGrandeCombinasion_Cursed"));
    EXPECT_EQ(zibbit.renderer().material().finish, Finish::Cursed);
    zibbit.SetLook({"TimCheese"});
    Look(Axis::Forward);
    RunFrames();
    EXPECT_EQ(zibbit.renderer().material().finish, Finish::None);
    // The old look's joints must be gone and the new one's present, so the children match the new
    // model's joints exactly.
    EXPECT_EQ(zibbit.renderer().object().childCount(), std::ssize(ZibbitMeshes("TimCheese").joints));
}

TEST_F(ZibbitTest, NamesAreCheckedAndIconsAreKept) {
    // These are an unknown creature, a known one with an unknown variant, a name that is no
    // creature's, and an empty name.
    for (const char* name : {"Nobody", "TimCheese_Silver", "wing", ""})
        EXPECT_THROW(ZibbitLook::Parse(name), Fault) << name;
    EXPECT_EQ(ZibbitIcon({"PipiKiwi"}), ZibbitIcon({"PipiKiwi"}));
    EXPECT_NE(ZibbitIcon({"PipiKiwi"}), ZibbitIcon({"PipiKiwi", ZibbitVariant::Golden}));
}

}  // namespace
}  // namespace Art
