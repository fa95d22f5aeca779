/*
 * Builds the framed containers that screens are filled from: windows, cards, rows and scrolling
 * wells. Each builder puts a surface under the caller's parent, hangs its pieces on that surface's
 * object and hands back the parts, so the caller adds text and contents afterwards. Grids and
 * lists share one well and differ in the layout placed on its scroll content.
 */
#include "art/ui/theme.h"
#include "engine/ui/key_binding.h"

namespace Art::Theme {
namespace {

constexpr float HeaderHeight = 120;
constexpr float Gap = 14;

// The outer surface gets the suffixed name and the scroll view inside it the plain one, so `name`
// may only be moved in the second call.
ScrollView& AddWell(Object& parent, std::string name, const Place& place, ScrollAxis axis) {
    Image& well = AddSurface(parent, name + "Well", place, Surface::Rounded, Hue::Sand);
    return AddWidget<ScrollView>(well.object(), std::move(name), Place::Fill(4), axis);
}

}  // namespace

WindowParts AddWindow(Object& parent, std::string_view title, Vec2 size, Color color, Sprite icon) {
    Image& plate = AddSurface(parent, "Window", Place::Center(size), Surface::Plate, color);
    plate.borderScale = 1.4f;
    Object& frame = plate.object();
    // The paper starts 120 - 10 = 110 units down and the title strip is 120 - 20 = 100 high; both
    // derive from HeaderHeight, so changing it moves them together.
    Image& paper =
        AddSurface(frame, "Paper", Place::Fill({22, HeaderHeight - 10, 22, 32}), Surface::Rounded, Hue::Paper);
    if (icon) {
        AddPicture(frame, "Emblem", Place::TopLeft({22, -26}, {132, 132}), std::move(icon))
            .transform()
            .Rotate({0, 0, 8});
    }
    WindowParts parts{.frame = frame,
                      .body = AddRect(paper.object(), "Body", Place::Fill({22, 11})),
                      .title = AddLabel(frame, "Title", Place::TopStrip(HeaderHeight - 20, {160, 10}), title, 66)};
    parts.close =
        AddButton(frame, "Close", Place::TopRight({-14, -14}, {108, 112}), "", Hue::Red, Icon("close")).button;
    // The binding dereferences `parts.close`, which is filled only by the statement before.
    BindKey(parts.close->object(), Key::Escape);
    return parts;
}

CardParts AddCard(Object& parent, std::string name, const Place& place, Color color, float footerHeight) {
    constexpr float TitleHeight = 50, Lip = 20;
    Image& plate = AddSurface(parent, std::move(name), place, Surface::Plate, color);
    Object& root = plate.object();
    // Picture and glow share this area. With a footer of 60 it leaves 56 above, 14 at each side
    // and 60 + 20 = 80 below; without a footer only the lip's 20 stays free below.
    const Place middle = Place::Fill({Gap, TitleHeight + 6, Gap, footerHeight + Lip});
    AddPicture(root, "Glow", middle, SurfaceSprite(Surface::Glow)).SetAlpha(0.7f);
    CardParts parts{root, plate, AddPicture(root, "Picture", middle),
                    AddLabel(root, "Title", Place::TopStrip(TitleHeight, {Gap, 10}), "", 32)};
    // A card without a footer leaves `parts.footer` unset, so callers must pass a height before
    // they use it.
    if (footerHeight > 0) parts.footer = AddRect(root, "Footer", Place::BottomStrip(footerHeight, {Gap, Lip}));
    return parts;
}

RowParts AddRow(Object& parent, std::string name, const Place& place, std::string_view label, Sprite icon,
                Color color) {
    // The icon follows the row's height: 100 gives 80, while 50 gives 30, raised to 40, and 150
    // gives 130, cut to 110. This must read `icon` before it is moved from below.
    const float iconWidth = icon ? std::clamp(place.extraSize.y - 20, 40.0f, 110.0f) : 0;
    Image& plate = AddSurface(parent, std::move(name), place, Surface::Rounded, color);
    Object& root = plate.object();
    RowParts parts{root, plate};
    if (icon) parts.icon = AddPicture(root, "Icon", Place::LeftStrip(iconWidth, {20, 10}), std::move(icon));
    // Label and value meet at 65% of the width, so neither depends on the other's text. An 80 wide
    // icon puts the label's left margin at 116; without one it is 36.
    parts.label = AddLabel(root, "Label", Place::Between({0, 0}, {0.65f, 1}, {iconWidth + 36, 4, 0, 4}), label, 46,
                           Colors::White, Align::Left);
    parts.value =
        AddLabel(root, "Value", Place::Between({0.65f, 0}, {1, 1}, {8, 4, 28, 4}), "", 46, Hue::Yellow, Align::Right);
    return parts;
}

ScrollView& AddGrid(Object& parent, std::string name, const Place& place, Vec2 cellSize) {
    ScrollView& view = AddWell(parent, std::move(name), place, ScrollAxis::Vertical);
    // The layout sits on the content, so cells must be added to `content()`, not to the view
    // itself.
    view.content().Add<GridLayout>(cellSize, Vec2(Gap), Margins(Gap));
    return view;
}

ScrollView& AddList(Object& parent, std::string name, const Place& place, ScrollAxis axis) {
    ScrollView& view = AddWell(parent, std::move(name), place, axis);
    if (axis == ScrollAxis::Vertical) {
        view.content().Add<ColumnLayout>(Gap, Margins(Gap)).stretch = true;
    } else {
        view.content().Add<RowLayout>(Gap, Margins(Gap)).stretch = true;
    }
    return view;
}

}  // namespace Art::Theme
