/*
 * Builds a temporary canvas of captioned cells, resizes the screen to fit it, takes a screenshot
 * and writes it to disk. The screen size is held by a scoped object, so it comes back on failure
 * too.
 */
#include "tools/playtest/contact_sheet.h"

#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace Playtest {
namespace {

constexpr int CaptionPixels = 24;
constexpr int AboveEverything = 1'000'000;

void AddCell(Object& sheet, const SheetCell& cell, const Place& place) {
    // Turns pixels into canvas units, so that the caption fills the strip that the pitch adds
    // below the picture.
    const float caption = CaptionPixels / Canvas::PixelsPerUnit();
    Object& frame = AddRect(sheet, cell.name, place);
    AddWidget<Text>(frame, "Name", Place::BottomStrip(caption), cell.name,
                    TextStyle{.size = 0.65f * caption, .outline = 0.09f});
    Object& content = AddRect(frame, "Content", Place::Fill({0, 0, 0, caption}));
    if (cell.picture) content.Add<Image>(cell.picture).keepAspect = true;
    if (cell.recipe) cell.recipe(content);
}

}  // namespace

ScreenSize::ScreenSize(glm::ivec2 pixels) : usual(Screen::Width(), Screen::Height()) {
    Screen::SetSize(pixels.x, pixels.y);
}

ScreenSize::~ScreenSize() {
    Screen::SetSize(usual.x, usual.y);
}

void ShootSheet(Session& session, const std::vector<SheetCell>& cells, const std::string& file, Answer& answer,
                glm::ivec2 cellPixels) {
    // Without cells there would be no columns, and the row count would divide by zero.
    if (cells.empty()) throw Failure("the sheet has no cells");
    const int count = static_cast<int>(cells.size());
    const glm::ivec2 pitch = cellPixels + glm::ivec2(0, CaptionPixels);
    // Makes the sheet about one and a half times as wide as high. Ten cells of 160 by 160 have a
    // pitch of 160 by 184: the root of 17.25 rounds up to 5 columns, which need 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(1.5f * count * pitch.y / pitch.x)));
    const glm::ivec2 grid{columns, (count + columns - 1) / columns};

    const ScreenSize wholeSheet(grid * pitch);
    const Ref sheet =
        AnyTemplate("ContactSheet", [&](Object& root) {
            root.Add<Canvas>(AboveEverything);
            AddWidget<Image>(root, "Ground", Place::WholeScreen(), Color::Hex(0x7fa3c9));
            for (int index = 0; index < count; ++index) {
                // Y runs upwards, so rows are counted down from the top: in a grid of 5 by 2,
                // index 7 lands at column 2, row 0.
                const Vec2 corner(index % grid.x, grid.y - 1 - index / grid.x);
                AddCell(root, cells[index], Place::Between(corner / Vec2(grid), (corner + 1.0f) / Vec2(grid)));
            }
        }).Instantiate();
    const Picture picture = session.renderer().Screenshot();
    // Goes before the file is written, so a failed save leaves no sheet over the game.
    sheet->DestroyNow();

    if (!picture.SavePng(file)) throw Failure("cannot write {}", file);
    answer["cells"] = count;
}

}  // namespace Playtest
