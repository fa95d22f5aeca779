/*
 * Lays out an upgrade window and its rows. AddUpgradeWindow sizes the frame for a number of rows
 * and gives its body a column; DressUpgradeRow fills a row and hands its texts and buttons to the
 * UpgradeRow. A row must be dressed before it shows an offer or the maxed state, since both write
 * through those references.
 */
#include "modes/shared/upgrade/upgrade_window.h"

#include "core/ui/ui_panel.h"

namespace Shared {
namespace {

using namespace Art;

constexpr float Width = 1300, RowHeight = 176, RowGap = 14;
constexpr Vec2 FrameSize{88, 190};  // what the window takes around its rows

}  // namespace

Theme::WindowParts AddUpgradeWindow(BaseUI& panel, std::string_view title, int rowCount) {
    panel.UiElement().useBackground = false;
    // Gaps lie only between rows, so one is taken off again: 3 rows give 190 + 3 * (176 + 14) - 14
    // = 746 units.
    const Vec2 size{Width, FrameSize.y + static_cast<float>(rowCount) * (RowHeight + RowGap) - RowGap};
    const auto window = Theme::AddWindow(panel.object(), title, size, Hue::Blue, Icon("upgrade"));
    Rect::Of(*window.frame).SetPlace(Place::Center({190, 0}, size));
    window.body->Add<ColumnLayout>(RowGap, Margins{}, Align::Center);
    return window;
}

Text& DressUpgradeRow(UpgradeRow& row, const UpgradeRowLook& look) {
    Object& root = row.object().SetName(look.name);
    Rect::Of(root).SetPlace(Place::Sized({Width - FrameSize.x, RowHeight}));
    Theme::AddSurface(root, "Plate", Place::Fill(), Surface::Rounded, Hue::Slate);
    Theme::AddSurface(root, "Disc", Place::Left({16, 0}, {144, 144}), Surface::Knob, look.color);
    Theme::AddPicture(root, "Icon", Place::Left({34, 4}, {108, 108}), Icon(look.icon));

    // Starts empty, and the concrete row has to fill it: ShowOffer and ShowMaxed write only the
    // next value and the price.
    row.currentValue = Theme::AddLabel(root, "Current", Place::Left({170, -34}, {140, 76}), "", 56);
    Theme::AddPicture(root, "Arrow", Place::Left({312, -36}, {52, 52}), Icon("right"));
    row.nextValue = Theme::AddLabel(root, "Next", Place::Left({366, -34}, {140, 76}), "", 56, Hue::Yellow);
    Object& tag = Theme::AddSurface(root, "Tag", Place::Left({520, 0}, {226, 88}), Surface::Pill, Hue::Ink).object();
    row.CashValue = Theme::AddLabel(tag, "Price", Place::Fill({18, 4}), "", 50);

    const auto buy =
        Theme::AddButton(root, "Buy", Place::Right({244, 0}, {210, 116}), "Buy", Hue::Yellow, Icon("cash"));
    const auto video = Theme::AddVideoButton(root, "Video", Place::Right({16, 0}, {218, 116}), "Free");
    // Bound to the base class's virtual methods, so a tap runs the payment of the concrete row.
    buy.button->onClick.Add(&row, &UpgradeRow::UpgradeWithCash);
    video.button->onClick.Add(&row, &UpgradeRow::UpgradeWithAd);
    row.UpgradeCashBtn = buy.button->object();
    row.UpgradeAdbtn = video.button->object();
    // Needs UpgradeCashBtn, so it comes after the assignment. The key belongs to the cash button;
    // the video has none here.
    Common::BindKey(*row.UpgradeCashBtn, look.key);

    // The row keeps no reference to its heading, so a caller that wants to change it later must
    // hold on to this one.
    return Theme::AddLabel(root, "Heading", Place::Left({170, 40}, {336, 66}), look.name, 48, look.color.Lighter(0.5f));
}

}  // namespace Shared
