/*
 * Checks how zibbits get their kind from an object's name, how the legend and mythic lists are
 * drawn from the zibbit table, when the rating panel is asked for, and what the map tools do to a
 * tree of objects. The name and list tests work on plain values and need no scene. The zibbit
 * tests open the whole mode first, because they use its pool, tables and panels. The tool tests
 * build small trees on the bare engine fixture, with BoxMesh supplying meshes whose bounds are
 * known in advance.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/road/legend_zibbits.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tools/map_tools.h"
#include "tests/modes/lunvik/lunvik_test.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

// The rows fix how loose the parsing is: the case of letters, stray spaces, a hyphen or space
// inside the name and a cut-off ending such as "diamon" are all accepted. An ending that is not
// known, such as "cursed", falls back to the plain kind. The prefix is required, so "TimCheese"
// alone gives None, as do an empty name and an unknown one.
TEST(LunvikRoadTest, ObjectNamesGiveTheRoadModesZibbits) {
    LogCapture log;
    struct Case {
        const char* name;
        ZibbitType type;
    };
    for (const Case& c :
         {Case{"Zibbit_TimCheese", ZibbitType::TimCheese}, Case{"Z_timcheese_ Gold ", ZibbitType::TimCheese_Golden},
          Case{"Z_TimCheese_diamon", ZibbitType::TimCheese_Diamond},
          Case{"Z_TimCheese_RAINBOW", ZibbitType::TimCheese_Rainbow}, Case{"Z_TimCheese_cursed", ZibbitType::TimCheese},
          Case{"Z_Tim-Cheese", ZibbitType::TimCheese}, Case{"Z_Tim Cheese_golden", ZibbitType::TimCheese_Golden},
          Case{"TimCheese", ZibbitType::None}, Case{"", ZibbitType::None}, Case{"Z_Nobody", ZibbitType::None}}) {
        EXPECT_EQ(ZibbitMonster::ParseZibbitTypeFromName(c.name), c.type) << c.name;
    }
}

TEST(LunvikRoadTest, TheLegendListsHoldTheTablesLegendAndMythicRowsInOrder) {
    const Tables tables;
    const LegendZibbitData& data = tables.legendZibbitData;
    // Both lists must hold something, or the loops below would pass without comparing anything.
    ASSERT_FALSE(data.zibbitLegendInfos.empty());
    ASSERT_FALSE(data.zibbitMythicInfos.empty());
    // The expected legends are picked from the raw table in row order, so comparing by index
    // checks the order as well as the content.
    std::vector<ZibbitLegendInfo> legends;
    for (const auto& row : tables.rawZibbitData.rawZibbits) {
        if (row.RarityType == RarityType::Legend) legends.push_back({row.ZibbitType, row.RarityType, row.Rate});
    }
    ASSERT_EQ(data.zibbitLegendInfos.size(), legends.size());
    for (std::size_t index = 0; index < legends.size(); ++index) {
        EXPECT_EQ(data.zibbitLegendInfos[index].ZibbitType, legends[index].ZibbitType);
        EXPECT_EQ(data.zibbitLegendInfos[index].Rate, legends[index].Rate);
    }
    for (const auto& info : data.zibbitMythicInfos) EXPECT_EQ(info.RarityType, RarityType::Mythic);

    // With no table the lists stay as they were.
    LegendZibbitData empty;
    // One entry put in by hand shows whether the conversion clears the list: it must still be
    // there after both calls.
    empty.zibbitLegendInfos = {{ZibbitType::TimCheese, RarityType::Legend, 3}};
    empty.ConvertLegendZibbitInfo();
    EXPECT_EQ(empty.zibbitLegendInfos.size(), 1u);
    // Nor with a table that has no rows.
    const RawZibbitData noRows;
    // The data refers to the table by address, so noRows has to outlive the call that follows.
    empty.rawZibbitData = &noRows;
    empty.ConvertLegendZibbitInfo();
    EXPECT_EQ(empty.zibbitLegendInfos.size(), 1u);
}

/// Eight corners around the origin, in two triangles that span them: bounds are all that the tools read.
SharedMesh BoxMesh(Vec3 size) {
    MeshData data;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the number choose the sign on x, y and z. Corner 5 is binary 101,
        // which gives +x, -y, +z; with a size of {1, 2, 3} it lies at {0.5, -1, 1.5}.
        const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        data.vertices.push_back({.position = sign * size});
    }
    // Corners 0 and 7 are opposite ends of the box, so the indexed triangles alone already reach
    // its full extent on each axis.
    data.indices = {0, 1, 7, 0, 7, 6};
    return MakeMesh(std::move(data));
}

class LunvikMapToolsTest : public EngineTest {};

class LunvikRoadZibbitTest : public Common::ModeTest {};

// A road zibbit from the pool reads its kind from its name, as the map builder's does, and shows its four lines.
TEST_F(LunvikRoadZibbitTest, APooledRoadZibbitKnowsItsKindAndLabelsItself) {
    Open(Mode());
    auto& pool = *Scenes::Find<ObjectPool>();
    const auto zibbit = pool.zibbitMonsters.Take(ZibbitType::TimCheese_Golden, {500, 0, 0});
    ASSERT_TRUE(zibbit);
    EXPECT_EQ(zibbit->zibbitType, ZibbitType::TimCheese_Golden);
    zibbit->SetInfo(*GameManager02::Instance()->tables.rawZibbitData.Find(ZibbitType::TimCheese_Golden));
    const std::string label = zibbit->infoTxt->text();
    // Three line breaks make four lines, with none left over at the end.
    EXPECT_EQ(std::ranges::count(label, '\n'), 3) << label;
    EXPECT_NE(label.find("/s</color>"), std::string::npos) << label;
    EXPECT_NE(label.find("<color=green>$"), std::string::npos) << label;
    EXPECT_FALSE(zibbit->outline->enabled());

    auto& tools = NewObject("Tools").Add<DestroyZibbitInMap>();
    // Validate gathers the zibbits in the scene into the tool's list, and DestroyAll then works
    // from that list. Inactive ones are counted too, which is why the comparison includes them.
    tools.Validate();
    // The street's road and houses hold some of their own.
    ASSERT_EQ(tools.zibbitMonsters.size(), Scenes::FindAll<ZibbitMonster>(Inactive::Include).size());
    EXPECT_NE(std::ranges::find(tools.zibbitMonsters, zibbit), tools.zibbitMonsters.end());
    tools.DestroyAll();
    // The pool's handle turns false once its zibbit is destroyed, with no frame run in between.
    EXPECT_FALSE(zibbit);
}

// Every tenth zibbit bought asks for a rating and the count starts again; the rating's own zibbit asks at once.
TEST_F(LunvikRoadZibbitTest, TheTenthZibbitBoughtAsksForARating) {
    Open(Mode());
    auto& rating = *Ui().rating;
    auto& asker = NewObject("Rating").Add<SpawnZibbitRatting>();
    auto& zibbit = NewObject("Zibbit", {500, 0, 0}).Add<ZibbitMonster>();
    // The loop buys nine times, one short of the rating, so the count stands at 9 and the panel is
    // still closed.
    for (int bought = 1; bought < 10; ++bought) asker.CheckBuyZibbitRatting(zibbit);
    RunSeconds(0.5f);
    EXPECT_FALSE(rating.IsVisible());
    EXPECT_EQ(asker.zibbitCount, 9);
    asker.CheckBuyZibbitRatting(zibbit);
    RunSeconds(0.5f);
    EXPECT_TRUE(rating.IsVisible());
    EXPECT_EQ(asker.zibbitCount, 0);

    rating.Close();
    // The panel needs time to close; were it still showing, the check after the next purchase
    // would pass without a new request.
    RunSeconds(1);
    ASSERT_FALSE(rating.IsVisible());
    // With this flag a single purchase is enough, although the count is at 0, and the count is 0
    // again afterwards rather than 1.
    zibbit.isRate = true;
    asker.CheckBuyZibbitRatting(zibbit);
    RunSeconds(0.5f);
    EXPECT_TRUE(rating.IsVisible());
    EXPECT_EQ(asker.zibbitCount, 0);
}

TEST_F(LunvikMapToolsTest, BoxCollidersFitWhatTheMeshesDrawAndComeOffAgain) {
    LogCapture log;
    Object& root = NewObject("Props");
    auto& tools = root.Add<AutoAddBoxCollider>();
    Object& crate = root.AddChild("Crate", {4, 1, 0});
    // The crate is moved and stretched on purpose. The collider is measured in the crate's own
    // space, so its size must be the mesh's 1, 2, 3 and not 2, 2, 3, and its centre must be 0 and
    // not the crate's position.
    crate.SetLocalScale({2, 1, 1});
    crate.Add<MeshRenderer>(BoxMesh({1, 2, 3}));
    Object& walled = root.AddChild("Walled");
    walled.Add<MeshRenderer>(BoxMesh({1, 1, 1}));
    // An object that already has a collider, of whatever shape it is here, must not be given a box
    // as well.
    walled.Add<SphereCollider>(1.0f);
    root.AddChild("Hidden").SetActive(false).Add<MeshRenderer>(BoxMesh({1, 1, 1}));

    tools.AddBoxColliders();
    const auto box = crate.Find<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->size().x, 1, 1e-4f);
    EXPECT_NEAR(box->size().y, 2, 1e-4f);
    EXPECT_NEAR(box->size().z, 3, 1e-4f);
    EXPECT_NEAR(Length(box->center()), 0, 1e-4f);
    EXPECT_FALSE(walled.Find<BoxCollider>());
    EXPECT_FALSE(root.FindChild("Hidden")->Find<BoxCollider>());

    // The result is the number of boxes taken off: the crate's alone, since the other two children
    // never got one. The crate is looked at again after frames have run.
    EXPECT_EQ(tools.DestroyAllBoxColliders(), 1);
    RunFrames();
    EXPECT_FALSE(crate.Find<BoxCollider>());
}

TEST_F(LunvikMapToolsTest, TagsAndPlainDrawingReachTheWholeBranch) {
    Object& root = NewObject("Branch");
    Object& leaf = root.AddChild("Leaf");
    auto& drawn = leaf.Add<MeshRenderer>(BoxMesh({1, 1, 1}));
    auto& tags = root.Add<AddTags>();
    tags.Tag = "Ground";
    tags.AddTag();
    EXPECT_TRUE(root.HasTag("Ground"));
    EXPECT_TRUE(leaf.HasTag("Ground"));

    // The leaf is switched off before the tool runs, so this also shows that inactive children are
    // reached.
    leaf.SetActive(false);
    root.Add<OptimizeMeshManager>().Validate();
    EXPECT_FALSE(drawn.castsShadow);
}

}  // namespace
}  // namespace Lunvik
