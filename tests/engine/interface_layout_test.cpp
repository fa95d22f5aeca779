/*
 * Checks where widgets land on the screen, how text is broken, coloured and sized, and which texts
 * are reported as visible. Each test builds objects, mostly under the fixture's canvas, changes a
 * property and reads the result back as a screen area, a measured size or freshly collected
 * vertices. No frame is run in between, so layout and drawing must answer for the latest change as
 * soon as they are asked. Screen coordinates start at the lower left, with y upwards.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/text/typesetting.h"
#include "tests/engine/interface_fixture.h"

namespace Engine {
namespace {

using LayoutTest = InterfaceTest;
using TextTest = InterfaceTest;

// Offsets count inwards from the named edges: the first case has its top at 1080 - 20 = 1060 and
// its bottom 50 lower. Center adds its offset to the middle instead, so x is centred on 960 + 10.
// Fill takes left, top, right and bottom in that order. The second case shows that another pivot
// does not shift the area.
TEST_F(LayoutTest, PlacesMeasureInwardsFromTheirEdges) {
    const std::pair<Place, Area> cases[] = {
        {Place::TopLeft({30, 20}, {100, 50}), {{30, 1010}, {130, 1060}}},
        {Place::TopRight({30, 20}, {100, 50}).WithPivot({0, 1}), {{1790, 1010}, {1890, 1060}}},
        {Place::BottomRight({30, 20}, {100, 50}), {{1790, 20}, {1890, 70}}},
        {Place::Center({10, 20}, {100, 50}), {{920, 535}, {1020, 585}}},
        {Place::Fill({1, 2, 3, 4}), {{1, 4}, {1917, 1078}}},
        {Place::TopStrip(90, 10), {{10, 980}, {1910, 1070}}},
        {Place::RightStrip(90, 10), {{1820, 10}, {1910, 1070}}},
    };
    for (const auto& [place, area] : cases) EXPECT_TRUE(Covers(Rect::Of(AddRect(root, "A", place)).ScreenArea(), area));
}

TEST_F(LayoutTest, FollowsTheScreenAndKeepsInsideTheSafeArea) {
    const Rect& corner = Rect::Of(AddRect(root, "Corner", Place::TopLeft({0, 0}, {100, 100})));
    const Rect& backdrop = Rect::Of(AddRect(root, "Backdrop", Place::WholeScreen()));
    // The smaller of the two ratios to 1920 by 1080 sets the scale: 960 / 1920 = 0.5 here, 540 /
    // 1080 = 0.5 below. The other side gains units, here 720 / 0.5 = 1440.
    Screen::SetSize(960, 720);
    EXPECT_EQ(Rect::Of(root).size(), Vec2(1920, 1440));
    // The left inset of 60 pixels pushes the corner to x = 60, and its 100 units shrink to 50
    // pixels. A whole-screen place ignores the inset, so a backdrop leaves no bare strip.
    Screen::SetSize(1260, 540, {60, 0, 0, 0});
    EXPECT_TRUE(Covers(corner.ScreenArea(), {{60, 490}, {110, 540}}));
    EXPECT_TRUE(Covers(backdrop.ScreenArea(), {{0, 0}, {1260, 540}}));
}

TEST_F(LayoutTest, AFittedRowFollowsItsItems) {
    auto& row = AddWidget<RowLayout>(root, "Row", Place::BottomRight({0, 0}, {0, 100}), 10.0f, Margins(5));
    row.rect().SetFit(FitContent::Width);
    Object& first = AddRect(row.object(), "First", Place::Sized({100, 50}));
    Object& second = AddRect(row.object(), "Second", Place::Sized({200, 50}));
    // The row is 5 + 100 + 10 + 200 + 5 = 320 wide and hangs on the right edge, so it starts at
    // 1600 and its first item at 1605.
    EXPECT_TRUE(Covers(Rect::Of(first).ScreenArea(), {{1605, 25}, {1705, 75}}));
    second.SetSiblingIndex(0);
    // Now the wider item comes first: 1605 + 200 + 10 = 1815.
    EXPECT_TRUE(Covers(Rect::Of(first).ScreenArea(), {{1815, 25}, {1915, 75}}));
    first.SetActive(false);
    // An inactive item gives up its spacing as well as its width, leaving 200 + 10; an empty row
    // keeps just its two margins.
    EXPECT_EQ(row.rect().size().x, 210);
    second.DestroyNow();
    EXPECT_EQ(row.rect().size().x, 10);
}

TEST_F(LayoutTest, AGridWrapsAndOnlyWhatIsInViewIsDrawn) {
    // Three columns fill the width exactly, 3 * 100 + 2 * 10 = 320, so a rounding error in the
    // wrap would show up as two columns.
    auto& view = AddWidget<ScrollView>(root, "View", Place::BottomLeft({0, 0}, {320, 400}));
    view.content().Add<GridLayout>(Vec2{100, 100}, Vec2{10, 10});
    for (int i = 0; i < 400; ++i) AddWidget<Image>(view.content(), "Cell", {});
    // 400 cells in threes need 134 rows. Each takes 110 with its gap, the last has no gap after
    // it, and the view itself shows 400.
    EXPECT_EQ(view.MaxOffset(), 134 * 110 - 10 - 400);
    // Rows begin at 0, 110, 220 and 330, so four rows of three cells are at least partly in view,
    // with four vertices a cell.
    EXPECT_EQ(Drawn().vertices.size(), 4u * 3 * 4);

    // Child 301 is in row 100, column 1, hence x from 110 to 210. Coming from above, the view
    // scrolls just far enough to bring the cell's lower edge to its own.
    Object& cell = view.content().child(301);
    Inspection::ScrollIntoView(cell);
    EXPECT_TRUE(Covers(Rect::Of(cell).ScreenArea(), {{110, 0}, {210, 100}}));
}

TEST_F(LayoutTest, FilledImagesCoverTheirShare) {
    auto& image = AddWidget<Image>(root, "Bar", Place::BottomLeft({0, 0}, {200, 100}));
    image.SetFill(0.25f);
    const std::pair<FillMode, Area> cases[] = {{FillMode::LeftToRight, {{0, 0}, {50, 100}}},
                                               {FillMode::TopToBottom, {{0, 75}, {200, 100}}},
                                               {FillMode::Clockwise, {{100, 50}, {200, 100}}},
                                               {FillMode::Anticlockwise, {{0, 50}, {100, 100}}}};
    // A quarter of 200 by 100 is 50 wide or 25 high. The turning modes start at twelve o'clock, so
    // a quarter turn covers the upper right or the upper left quadrant.
    for (const auto& [mode, area] : cases) {
        image.fillMode = mode;
        EXPECT_TRUE(Covers(DrawnBounds(), area));
    }
}

// A closing tag without an opening one and a colour that cannot be read are still dropped. A
// bracket that never closes, or holds no tag, is text and must reach the player unchanged.
TEST_F(TextTest, TagsAreDroppedAndOtherBracketsKept) {
    const std::pair<const char*, const char*> cases[] = {{"<color=#f00>Rare</color> x2", "Rare x2"},
                                                         {"</color>a<b>b</b><color=nonsense>c", "abc"},
                                                         {"1 < 2 <3 <> </> <", "1 < 2 <3 <> </> <"},
                                                         {"a<color=red", "a<color=red"}};
    for (const auto& [markup, plain] : cases) EXPECT_EQ(WithoutMarkup(markup), plain);
}

TEST_F(TextTest, ColourReachesOnlyTheLettersInsideItsTag) {
    AddWidget<Text>(root, "Text", {}, "a<color=#ff0000>b</color>c");
    const auto vertices = Drawn().vertices;
    // Tags add no vertices: three letters make three quads, beginning at 0, 4 and 8. The green
    // channel tells white from red, as both have full red.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].color[1], 255);
    EXPECT_EQ(vertices[4].color[1], 0);
    EXPECT_EQ(vertices[8].color[1], 255);
}

TEST_F(TextTest, WrapsAtBlanksBetweenChineseCharactersAndInsideJoinedNames) {
    auto& text = AddWidget<Text>(root, "Text", Place::Center({210, 0}), "", TextStyle{.size = 50, .wrap = true});
    // The box is as high as its text, which lets the test read the number of lines from the
    // height: 50 for the first and 60 for each further one, so three lines give 170.
    text.rect().SetFit(FitContent::Height);
    // A joined name too long for a line breaks before its inner capitals, and only there; a blank comes first.
    const std::pair<const char*, int> cases[] = {
        {"one", 1},          {"seven seven seven", 3}, {"a\nb", 2},        {"收集所有的小怪物们", 3},
        {"\xff\xe6\x94", 1}, {"GravityCoil", 2},       {"gravitycoil", 1}, {"GRAVITYCOIL", 1},
        {"Hook", 1},         {"a GravityCoil", 3}};
    // Nine Chinese characters of about 50 each go four to a line of 210, which makes three lines.
    // The bytes that are not valid UTF-8 must still measure as one line.
    for (const auto& [words, lines] : cases) {
        text.SetText(words);
        EXPECT_NEAR(text.rect().size().y, 50 + (lines - 1) * 60, 0.01f) << words;
    }
}

// In a box of fixed size a short Chinese word is set a little smaller on one line rather than broken between its
// characters; a sentence still breaks there, and Latin words break at their blanks as before.
TEST_F(TextTest, AFittedChineseWordStaysWholeWhereItCan) {
    // Four characters at 28 would need 112 of the 92 available; at 23 they fit on one line, which
    // is above the limit of 0.75 * 28 = 21 checked below.
    const TextStyle style{.size = 28, .wrap = true, .lineSpacing = 1};
    constexpr Vec2 Box{92, 62};
    const std::pair<const char*, int> cases[] = {
        {"无尽拍打", 1}, {"宇宙拍打", 1}, {"收集所有的小怪物们", 3}, {"Speed Coil", 2}, {"棒球棒", 1}};
    for (const auto& [words, lines] : cases) {
        auto letters = ToLetters(words, style.weight);
        const float em = SetLetters(letters, style, Box);
        std::vector<float> baselines;
        for (const Letter& letter : letters) baselines.push_back(letter.pen.y);
        // Letters of one line share exactly the same baseline, so counting the different values
        // counts the lines. Sorting comes first because unique only removes equal neighbours.
        std::ranges::sort(baselines);
        EXPECT_EQ(std::ranges::distance(baselines.begin(), std::ranges::unique(baselines).begin()), lines) << words;
        EXPECT_GE(em, style.size * (lines == 1 ? 0.75f : 0.5f)) << words;
    }
}

TEST_F(TextTest, ShrinksIntoItsBox) {
    auto& text =
        AddWidget<Text>(root, "Text", Place::BottomLeft({100, 100}, {200, 80}), "Not enough money for this one");
    for (const bool wrap : {false, true}) {
        text.SetStyle({.size = 70, .wrap = wrap});
        const Area bounds = DrawnBounds();
        // Bounds that equal their own intersection with the box, widened by 5 on each side, lie
        // wholly within it. The width check keeps text shrunk to almost nothing from passing.
        EXPECT_TRUE(Covers(bounds.Intersection({{95, 95}, {305, 185}}), bounds));
        EXPECT_GT(bounds.size().x, 140);
    }
}

TEST_F(TextTest, DrawnAgainItFollowsEveryChangeAsIfSetAfresh) {
    auto& text = AddWidget<Text>(root, "Text", Place::BottomLeft({100, 100}, {400, 80}), "<color=red>Box</color> heist",
                                 TextStyle{.size = 40, .outline = 0.1f, .shadow = {0.05f, -0.05f}});
    auto& group = text.object().Add<Group>();
    // Comparing raw bytes covers every vertex attribute without naming any, so even the slightest
    // difference between reused and newly set text counts.
    const auto bytes = [] {
        const auto vertices = Drawn().vertices;
        const auto* first = reinterpret_cast<const std::uint8_t*>(vertices.data());
        return std::vector<std::uint8_t>(first, first + vertices.size() * sizeof(vertices[0]));
    };
    // The empty text has to be drawn before the words return; otherwise the change could go
    // unnoticed and the comparison would be with the same kept letters.
    const auto afresh = [&] {
        const std::string words = text.text();
        text.SetText("");
        Drawn();
        text.SetText(words);
        return bytes();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"colour", [&] { text.SetColor(Colors::Green); }},
        {"fade", [&] { group.SetAlpha(0.5f); }},
        {"place", [&] { text.rect().SetPosition({300, 200}); }},
        {"box", [&] { text.rect().SetSize({200, 40}); }},
        {"style", [&] { text.SetStyle(TextStyle{.size = 40, .outline = 0.05f}); }},
        {"text", [&] { text.SetText("heist"); }},
    };
    auto before = bytes();
    // Changes pile up, each starting from the state the last one left. The second check proves
    // that a change reached the vertices at all, since stale letters could otherwise match by
    // accident.
    for (const auto& [name, change] : changes) {
        change();
        const auto kept = bytes();
        EXPECT_EQ(kept, afresh()) << name;
        EXPECT_EQ(kept != before, std::string_view(name) != "nothing") << name;
        before = kept;
    }
}

TEST_F(TextTest, OnlyWhatCanBeSeenIsListed) {
    NewObject("Camera").Add<Camera>();
    NewObject("Near", {0, 0, 10}).Add<WorldText>("<color=red>near</color>");
    NewObject("Far", {0, 0, 100}).Add<WorldText>("far");
    NewObject("Behind", {0, 0, -10}).Add<WorldText>("behind");
    NewObject("Close", {0, 0, 2}).Add<WorldText>("close");  // faded, or it would fill the screen
    AddWidget<Text>(NewObject("Sign", {0, 0, 10}).Add<WorldCanvas>().object(), "Text", {}, "sign");
    // Boards that do not turn to the camera: 4 by 2 metres wholly behind the eye; 40 metres long with its middle
    // beyond the view's right edge but its left end in it; as long again, about a middle behind the eye but turned
    // to reach forward into the view.
    const auto board = [&](const char* text, Vec3 at, Vec2 size, float yaw) {
        auto& canvas = NewObject(text, at).Add<WorldCanvas>(size);
        canvas.billboard = false;
        canvas.transform().SetRotation(Yaw(yaw));
        AddWidget<Text>(canvas.object(), "Text", {}, text);
    };
    // At 100 units to the metre, the long board reaches from x = 5 to 45 at depth 10, and the
    // turned one from z = -23 to 17. Testing only the middle of a board would lose both.
    board("behind", {0, 0, -3}, {400, 200}, 0);
    board("long", {25, 0, 10}, {4000, 200}, 0);
    board("turned", {2, 0, -3}, {4000, 200}, 90);
    AddWidget<Text>(root, "Shown", {}, "shown");
    AddWidget<Text>(root, "Faded", {}, "faded").object().Add<Group>(0.0f);
    AddWidget<Text>(root, "Outside", Place::Left({-500, 0}, {100, 50}), "outside");

    std::vector<std::string> seen;
    for (const auto& each : Inspection::Texts()) seen.push_back(each.text);
    // Texts of the screen canvas come before those in the world. The far one is missing although
    // it is straight ahead, and so are the text at zero alpha and the one left of the screen.
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "near", "sign", "long", "turned"}));
}

}  // namespace
}  // namespace Engine
