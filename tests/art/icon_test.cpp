/*
 * Paints the icons and flags and checks their pixels, their refusal of bad names and recipes, and
 * that finished pictures are kept. Cells are read as one flat array, row after row.
 */
#include "art/ui/flags.h"
#include "art/ui/icon_painter.h"
#include "art/ui/sprites.h"
#include "tests/support/engine_test.h"

namespace Art {
namespace {

using Icons = EngineTest;

TEST_F(Icons, EveryIconShowsSomethingAndStaysClearOfItsNeighbours) {
    for (const auto& [name, recipe] : Data::Load("art/icons.json").Fields()) {
        const Cell cell = PaintIcon(recipe);
        // More than an eighth of the cell must be fully opaque.
        EXPECT_GT(std::ranges::count(cell, 1.0f, &Color::a), CellSize * CellSize / 8) << name;
        float onRim = 0;
        for (int i = 0; i < CellSize; ++i) {
            // For each `i` this adds a pixel of the first row, the last row (read backwards), the
            // first column and the last column. Corners count twice, which does no harm when the
            // sum must be zero.
            onRim += cell[i].a + cell[cell.size() - 1 - i].a + cell[i * CellSize].a + cell[(i + 1) * CellSize - 1].a;
        }
        EXPECT_EQ(onRim, 0) << name;
    }
}

TEST_F(Icons, AnIconIsPaintedOnceAndABadRecipeIsRefused) {
    EXPECT_TRUE(Icon("cash") == Icon("cash") && Icon("cash") != Icon("lock"));
    EXPECT_THROW(Icon("no such icon"), FatalFault);
    EXPECT_THROW(PaintIcon(Data::Parse(R"(["#fff; circle 1 2"])", "icons.json")), FatalFault);
}

// Start-up paints the flags a few a frame; whoever asks for them before it has finished gets every one all the same.
TEST_F(Icons, FlagsPaintedAheadInPartAreAllThereWhenAskedFor) {
    const auto designs = Data::Load("art/flags.json").Fields();
    ASSERT_GT(designs.size(), 3U);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(PaintNextFlag());
    const auto& flags = CountryFlags();
    ASSERT_EQ(flags.size(), designs.size());
    for (const auto& [name, design] : designs) EXPECT_TRUE(flags.contains(name) && flags.at(name)) << name;
    // Asking for all the flags has finished the painting, so no next one is left.
    EXPECT_FALSE(PaintNextFlag());
    EXPECT_EQ(&CountryFlags(), &flags);
}

}  // namespace
}  // namespace Art
