/*
 * Draws specimen sheets of the game's interface and of its level pieces, so that a change of style
 * can be judged at a glance. Widget cells carry a recipe that builds live interface objects on a
 * scaled stage, while pieces are turned into portraits first and placed as pictures. The small
 * Show functions are the recipes for the widgets; they hold sample content and no game state. Each
 * command gathers its cells and hands them to ShootSheet, reading the file name only then.
 */
#include "art/level/level.h"
#include "art/model/recipe.h"
#include "art/ui/theme.h"
#include "engine/render/portrait.h"
#include "tools/playtest/contact_sheet.h"

namespace Playtest {
namespace {

using namespace Art;
using namespace Art::Theme;
using Recipe = std::function<void(Object&)>;

/// A widget built at its usual size on a stage that is scaled to fit the cell.
SheetCell Staged(std::string name, float stageHeight, Recipe recipe) {
    // The recipe and the height are captured by copy, because the cell is built after this
    // function has returned.
    return {std::move(name), {}, [=](Object& cell) {
                Object& stage = AddRect(cell, "Stage", Place::Center({stageHeight * 1.5f, stageHeight}));
                // In a cell 300 high, a stage of 400 is scaled by 0.75, and its width of 600
                // becomes 450. The ratio of 1.5 used above matches the 450 by 300 cells of the
                // widget sheet; change one and the stage no longer fills the other.
                stage.SetLocalScale(Rect::Of(cell).size().y / stageHeight);
                recipe(stage);
            }};
}

void ShowWindow(Object& stage) {
    const auto window = AddWindow(stage, "Rebirth", {900, 560}, Hue::Pink, Icon("rebirth"));
    // The sample mixes Latin and Chinese, so that the sheet shows both scripts in one paragraph.
    AddParagraph(*window.body, "Words", Place::TopStrip(220), "Start again and earn twice as much. 重新开始");
    AddButton(*window.body, "Go", Place::Bottom({0, 10}, {360, 120}), "Go!");
}

void ShowButtons(Object& stage) {
    AddButton(stage, "Buy", Place::Top({0, 20}, {340, 110}), "12.5K", Hue::Yellow, Icon("cash"));
    AddVideoButton(stage, "Free", Place::Center({340, 110}), "Free");
    // Switched off after it is built, to show the look of a button that cannot be pressed.
    AddButton(stage, "Off", Place::Bottom({0, 20}, {340, 110}), "Equipped").button->SetInteractable(false);
}

void ShowSwitches(Object& stage) {
    for (const bool on : {true, false}) {
        // The pair that is on stands to the left, the pair that is off to the right.
        const float x = on ? -140 : 140;
        AddTab(stage, "Tab", Place::Center({x, 70}, {270, 100}), on ? "Skins" : "Coils", Icon(on ? "skin" : "coil"))
            .look->SetOn(on);
        AddToggle(stage, "Toggle", Place::Center({x, -70}, {190, 92})).look->SetOn(on);
        // The toggle just added is the stage's last child. Its knob's tweens are brought to their
        // end, so that the picture shows it at rest; adding another child before this line would
        // make the lookup miss the toggle.
        CompleteTweens(*stage.child(stage.childCount() - 1).FindChild("Knob"));
    }
}

void ShowCards(Object& stage) {
    ScrollView& grid = AddGrid(stage, "Grid", Place::Fill(10), {250, 330});
    for (const Color color : {Hue::Blue, Hue::Purple}) {
        const auto card = AddCard(grid.content(), "Card", Place::Sized({}), color);
        card.title->SetText("Mystery");
        card.picture->SetSprite(Icon("zibbit"));
        AddButton(*card.footer, "Equip", Place::Fill(), "Equip");
    }
}

void ShowReadouts(Object& stage) {
    AddCounter(stage, "Cash", Place::Top({0, 30}, {360, 80}), Icon("cash")).SetText("1.25M");
    const auto bar = AddBar(stage, "Bar", Place::Center({480, 60}));
    // Agrees with the label below: 3 of 5 is 0.6.
    bar.fill->SetFill(0.6f);
    bar.label->SetText("3/5");
    AddNotice(stage, "Notice", Place::Bottom({0, 30}, {560, 90}), "Not enough cash");
}

void ShowRows(Object& stage) {
    ScrollView& list = AddList(stage, "List", Place::Fill(10));
    // Each word serves as object name, caption and icon name, so a new one needs an icon that goes
    // by it.
    for (const char* name : {"sound", "music", "speed"}) {
        AddRow(list.content(), name, Place::Sized({0, 104}), name, Icon(name)).value->SetText("42");
    }
}

void ShowControls(Object& stage) {
    AddJoystick(stage, "Sample");
    AddActionButton(stage, "Jump", Place::BottomRight({40, 40}, {210, 210}), Icon("jump"), Hue::Blue, "Space");
    // The badge is attached to the button's plate, not to the stage, so it takes its place from
    // the button.
    AddBadge(AddMenuButton(stage, "Book", Place::TopRight({60, 50}, {130, 130}), Icon("book"), "Book", Hue::Orange)
                 .plate->object(),
             "!");
}

void SheetWidgets(Session& session, Arguments& arguments, Answer& answer) {
    std::vector<SheetCell> cells{Staged("window", 640, ShowWindow),
                                 Staged("buttons", 400, ShowButtons),
                                 Staged("tabs, toggles", 400, ShowSwitches),
                                 Staged("grid, cards", 400, ShowCards),
                                 Staged("counter, bar, notice", 400, ShowReadouts),
                                 Staged("list, rows", 400, ShowRows),
                                 Staged("controls, badge", 480, ShowControls),
                                 Staged("rays", 400, [](Object& stage) { AddRays(stage, Place::Fill()); })};
    constexpr std::size_t IconsInCell = 12;
    const auto names = IconNames();
    // Splits the icons into cells of twelve: 30 icons would give cells starting at 0, 12 and 24,
    // the last holding six.
    for (std::size_t first = 0; first < names.size(); first += IconsInCell) {
        // The names are captured by reference, so these cells may be built only while this
        // function is running, as they are in ShootSheet below. The start index changes with the
        // loop and has to be copied.
        cells.push_back(Staged("icons", 400, [&, first](Object& stage) {
            // Four columns of 146 take 584 of the stage's 600, and three rows of 132 take 396 of
            // its 400, which makes room for the twelve. A larger grid cell needs a smaller
            // IconsInCell.
            stage.Add<GridLayout>(Vec2{146, 132});
            for (std::size_t i = first; i < std::min(first + IconsInCell, names.size()); ++i) {
                Object& item = AddRect(stage, names[i], Place::Sized({}));
                AddPicture(item, "Icon", Place::Fill({0, 0, 0, 28}), Icon(names[i]));
                AddLabel(item, "Name", Place::BottomStrip(30), names[i], 22);
            }
        }));
    }
    ShootSheet(session, cells, arguments.Text(), answer, {450, 300});
}

void SheetPieces(Session& session, Arguments& arguments, Answer& answer) {
    std::vector<SheetCell> cells;
    const auto add = [&](std::string name, Recipe recipe) {
        // Rendered at 320 pixels and shown in cells of 260, so the portraits are shrunk rather
        // than enlarged.
        cells.push_back({std::move(name), Portrait(std::move(recipe), {.width = 320, .height = 320, .pitch = 18})});
    };
    add("house", [](Object& at) { Level::House(at, "House", {}, 0, Hue::Blue, Level::Resident::Player); });
    add("low house", [](Object& at) { Level::House(at, "House", {}, 0, Hue::Orange, Level::Resident::Rival, 1); });
    for (int grandeur = 0; grandeur <= 3; ++grandeur) {
        // Captures the grade by copy, since the loop moves on. The grade also sets the hue, at 0,
        // 0.25, 0.5 and 0.75, so that neighbouring lodges are easy to tell apart.
        add(fmt::format("lodge {}", grandeur), [=](Object& at) {
            Level::Lodge(at, "Lodge", {}, 0, {Hue::Sand, Color::Hsv(grandeur * 0.25f, 0.7f, 1), grandeur});
        });
    }
    add("wall", [](Object& at) { Level::Wall(at, {-15, 0, 0}, {15, 0, 0}, 6, {Hue::Orange}, Hue::Paper); });
    add("stairs, ramp, ladder", [](Object& at) {
        // The three ways up stand side by side at x -4, 0 and 4 and all rise by 3, for comparison.
        Level::Stairs(at, {-4, 0, 5}, {-4, 3, 0}, 3, {Hue::Pink});
        Level::Ramp(at, {0, 0, 5}, {0, 3, 0}, 3, {Hue::Teal});
        Level::Ladder(at, {4, 0, 0}, 3, 180, Hue::Yellow);
    });
    // The kinds come from the recipe file, so a prop added there gets its cell without a change
    // here.
    for (const std::string& kind : RecipeBook::Load("art/props.json").names()) {
        add(kind, [=](Object& at) { Level::Prop(at, kind, {}); });
    }
    ShootSheet(session, cells, arguments.Text(), answer, {260, 260});
}

}  // namespace

Commands ThemeSheetCommands() {
    return {{"sheet widgets", "FILE", SheetWidgets}, {"sheet pieces", "FILE", SheetPieces}};
}

}  // namespace Playtest
