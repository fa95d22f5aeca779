/*
 * Lays two buttons over the scene. One shows a full-screen shelf with a scrolling list, which
 * starts hidden and is hidden again by its own button; the other calls through an empty Ref when
 * clicked. A click on a row stores that row's number.
 */
#include "engine/platform/store.h"
#include "engine/ui/ui.h"
#include "tests/sandbox/sandbox.h"

namespace Sandbox {
namespace {

constexpr int RowCount = 30;

// The label is a child that fills the button less a margin of 12. The Button component is returned
// so that the caller can attach its click handler.
Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view label) {
    Object& button = AddWidget<Image>(parent, std::move(name), place, Color::Hex(0x3d8bf5)).object();
    AddWidget<Text>(button, "Label", Place::Fill(12), label, TextStyle{.size = 48, .outline = 0.09f});
    return button.Add<Button>();
}

/// A list that is longer than the screen, over a backdrop that covers the controls.
Object& AddShelf(Object& canvas) {
    Object& shelf = AddWidget<Image>(canvas, "Shelf", Place::WholeScreen(), Colors::Black.WithAlpha(0.6f)).object();
    AddButton(shelf, "Close", Place::TopLeft({40, 40}, {240, 110}), "Close").onClick.Add(&shelf, [&shelf] {
        shelf.SetActive(false);
    });

    Object& rows = AddWidget<ScrollView>(shelf, "Rows", Place::Center({800, 800})).content();
    rows.Add<ColumnLayout>(16.0f);
    // Thirty rows of 110 with 29 gaps of 16 come to 3764, against a view 800 high, so the list has
    // to scroll.
    for (int row = 1; row <= RowCount; ++row) {
        const std::string label = fmt::format("第{0}行 <color=#ffd230>你好，世界</color>", row);
        // The row number is captured by value, since the loop variable is gone by the time of a
        // click.
        AddButton(rows, fmt::format("Row{}", row), Place::Sized({760, 110}), label).onClick.Add(&shelf, [row] {
            Store::SetInt("row", row);
        });
    }
    // Hidden from the start, until the open button activates it.
    return shelf.SetActive(false);
}

}  // namespace

void AddPanels(Scene& scene) {
    Object& canvas = scene.Add("Panels");
    canvas.Add<Canvas>(1);
    auto& open = AddButton(canvas, "Open", Place::TopRight({40, 40}, {240, 110}), "List");
    auto& broken = AddButton(canvas, "Broken", Place::TopRight({40, 170}, {240, 110}), "Fault");
    Object& shelf = AddShelf(canvas);
    open.onClick.Add(&shelf, [&shelf] { shelf.SetActive(true); });
    broken.onClick.Add(&canvas, [] { Ref<Object>()->SetActive(false); });
}

}  // namespace Sandbox
