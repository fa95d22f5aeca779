/*
 * Builds models from short recipe lines and measures the meshes that result. `Make` wraps the
 * lines in a one-recipe book, and the tests then compare volumes, depths, triangle counts and
 * bounds with figures worked out by hand.
 */
#include "art/model/recipe.h"
#include "tests/support/engine_test.h"

namespace Art {
namespace {

class ModelTest : public EngineTest {
protected:
    static Model Make(std::string_view lines) {
        RecipeBook book;
        // The doubled braces are `fmt` escapes for single ones, and `{}` takes the lines. They
        // must come as quoted strings with commas between them.
        book.Read(Data::Parse(fmt::format(R"({{"recipes": {{"it": [{}]}}}})", lines), "test.json"));
        return book.Get("it");
    }

    /// Negative if the mesh is inside out; off if it has holes.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
            const auto at = [&](int corner) { return mesh.vertices()[mesh.indices()[i + corner]].position; };
            // Each triangle forms a tetrahedron with the origin, whose signed volume is added. In
            // a closed mesh the parts outside the solid cancel, wherever it stands.
            volume += Dot(at(0), Cross(at(1), at(2))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsEvenMirrored) {
    // The sizes are full widths, not radii: "ball 2" has radius 1 and so 4π/3. "block 2,3
    // taper=.5" narrows from 2 by 2 to 1 by 1 over a height of 3, which gives 3/3 * (4 + 2 + 1) =
    // 7.
    const std::pair<const char*, float> volumes[] = {
        {"block 1,2,3", 6},
        {"box 2 bevel=.1", 7.89f},
        {"block 2,3 taper=.5", 7},
        {"wedge 1,2,3", 3},
        {"ball 2 n=40", 4 * Pi / 3},
        {"dome 2,1 n=40", 2 * Pi / 3},
        {"capsule 2,4 n=40", 10 * Pi / 3},
        {"cylinder 2,1 n=40", Pi},
        {"cone 2,3 n=40", Pi},
        {"torus 4,1 n=40", 8.16f},
        {"tube 0,0,0,2;0,0,1,2;0,0,3,2 n=40", 3 * Pi},
        {"prism 0,0;2,0;2,1;1,1;1,2;0,2 depth=2", 6},
        {"puff 0,1;1,0;0,-1 sym depth=3", 2},
    };
    for (const auto& [shape, volume] : volumes) {
        // The shift away from the origin matters, because the volume of a mesh with holes changes
        // with its place.
        const Model model = Make(fmt::format(R"("{} @5,1,2 turn=10,20,30 mirror")", shape));
        // The mirrored copy doubles the volume, hence the half. Were the copy inside out, the two
        // would cancel to about zero. The 2% leaves room for round shapes made of flat faces.
        EXPECT_NEAR(Volume(*model.near) / 2, volume, volume * 0.02f) << shape;
        EXPECT_GT(Volume(*model.far), 0) << shape;
    }
}

TEST_F(ModelTest, PaintLiesOnTheLastShapeAndOverEarlierPaint) {
    const Model model =
        Make(R"("block 1 @0,0,9", "block 2 @0,0,3", "bar 3,1 red wrap", "paint .5 blue", "paint .2 lime keep")");
    std::vector<float> depths;
    Color color;
    for (const Vertex& vertex : model.near->vertices()) {
        // Notes the depth at each change of colour: red, blue, lime. The blocks add no entry as
        // long as their colour equals that of a default `Color`.
        if (std::exchange(color, vertex.color) != vertex.color) depths.push_back(vertex.position.z);
    }
    ASSERT_EQ(depths.size(), 3u);
    // The second block reaches from z = 2 to 4, so the paint lies just above 4, each layer a
    // little further out. On the first block it would lie beyond 9.
    EXPECT_TRUE(4 < depths[0] && depths[0] < depths[1] && depths[1] < depths[2] && depths[2] < 4.05f);
    // The bar is 3 wide and would reach x = 1.5, but the block ends at 1.
    EXPECT_NEAR(model.bounds.max.x, 1, 1e-4f) << "wrapped paint ends at the edge";
    EXPECT_TRUE(model.near->vertices().back().keepsColor);
}

TEST_F(ModelTest, BuriedTrianglesGoUnlessTheyMove) {
    // The 12 triangles are the block's six faces, so the ball inside is gone. On a joint the inner
    // block keeps its own 12, as it may move into view.
    EXPECT_EQ(Make(R"("block 2", "ball 1")").near->triangleCount(), 12);
    EXPECT_EQ(Make(R"("block 2", "block 1 joint=lid")").near->triangleCount(), 24);
}

TEST_F(ModelTest, JointsCarryTheirShapesAndStandStillFromFar) {
    const Model model = Make(R"("block 1 @2,1 joint=wing mirror")");
    ASSERT_EQ(model.joints.size(), 2u);
    EXPECT_TRUE(model.joints[1].mirrored);
    // The block stands at 2,1 but its part is centred on zero: its vertices are relative to the
    // joint.
    EXPECT_TRUE(IsNear(model.near->partBounds()[2].center(), {}));
    EXPECT_EQ(model.far->partBounds().size(), 1u);
    // Placed in the scene, the mirrored block is centred at x = -2, so its edge lies at -2.5.
    EXPECT_TRUE(IsNear(AddModel(NewObject(), model).bounds().min, {-2.5f, 0.5f, -0.5f}));
}

TEST_F(ModelTest, RepeatsPlaceTheirCopies) {
    // Four blocks stand 2 from the middle, each reaching half a unit further: 2 * 2.5 = 5 across.
    // In the row below the centres are at 0, 2 and 4, so the top is at 4.5.
    EXPECT_TRUE(IsNear(Make(R"("block 1 @0,0,2 ring=4")").bounds.size(), {5, 1, 5}));
    EXPECT_TRUE(IsNear(Make(R"("block 1 row=3 step=0,2,0")").bounds.max, {0.5f, 4.5f, 0.5f}));
}

TEST_F(ModelTest, ABadLineNamesItsPlace) {
    for (const char* line :
         {"blob 1", "ball x", "ball 1 puce", "ball 1 sides=3", "ball 0", "tube 1,2;3,4", "use it", "use no"}) {
        try {
            // The good line in front puts the bad one in row 1, as rows count from 0. This shows
            // that the message names the row at fault and not just the first.
            Make(fmt::format(R"("block 1", "{}")", line));
            ADD_FAILURE() << line;
        } catch (const FatalFault& fault) {
            EXPECT_TRUE(std::string(fault.what()).starts_with("test.json, field 'recipes', field 'it', row 1"))
                << fault.what();
        }
    }
}

}  // namespace
}  // namespace Art
