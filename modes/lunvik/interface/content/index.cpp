/*
 * Builds the zibbit index in two forms, and the pedestal's close-up. The first form is a book of
 * four variants in a pop-up window. The two close-ups split the screen instead: the left part
 * stays clear for the turntable's picture and the right part holds a window. The builders only lay
 * out widgets and hand them to their panels, with empty texts for the panels to fill.
 */
#include "art/ui/theme.h"
#include "engine/ui/layout.h"
#include "hub/content/parts.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/world/layout.h"

namespace Lunvik {

using namespace Art;

LvCollectionPanel& MakeCollectionPanel(Object& root) {
    auto& panel = MakePopUp<LvCollectionPanel>(root, Layout::Order::Window);
    // The shared helper makes the pages and the window around them; the names give one tab for
    // each variant, in this order. What follows only adds to the window's frame.
    const auto [book, window] = Shared::AddBookWindow(root, {"Normal", "Gold", "Diamond", "Rainbow"});
    panel.book = book;
    window.title->SetText("Zibbit Index");
    panel.collectedTxt = Theme::AddLabel(*window.frame, "Collected", Place::TopRight({130, 18}, {320, 84}), "", 54,
                                         Hue::Yellow, Align::Right);
    Object& corner = AddRect(*window.frame, "Preview", Place::TopLeft({150, 14}, {440, 90}));
    panel.preview = Theme::AddPicture(corner, "Picture", Place::Left({0, 0}, {90, 90}));
    // The left inset of 100 clears the 90-wide picture with 10 to spare.
    panel.previewName =
        Theme::AddLabel(corner, "Name", Place::Fill({100, 0, 0, 0}), "", 34, Colors::White, Align::Left);
    window.close->onClick.Add(&panel, &LvCollectionPanel::Close);
    return panel;
}

/// The index beside a close-up of the turntable: the left of the screen is the turntable's camera, where a finger turns
/// the model; the right holds the list of one variant at a time.
CollectionPanel& AddCloseUpIndex(Object& root) {
    auto& panel = AddPopUp<CollectionPanel>(root, "CollectionPanel", Layout::Order::Window);
    panel.UiElement().useBackground = false;  // the turntable's picture stays clear
    Object& screen = panel.object();
    // The bounds are fractions of the screen. This area ends at 0.42 of the width, just where the
    // side with the window begins, so both numbers must change together or the drag area would run
    // under the window or stop short of it.
    Object& drag = AddRect(screen, "Preview", Place::Between({0, 0}, {0.42f, 1}));
    panel.mouseOverPlayer = drag;
    // The right side of the assignment runs first, so the area component is added before the
    // controller that receives it.
    drag.Add<InputController>().area = drag.Add<MouseOverPlayer>();
    Theme::AddLabel(drag, "Hint", Place::BottomStrip(90, {20, 30}), "Drag to turn it", 44, Hue::Yellow);

    Object& side = AddRect(screen, "Side", Place::Between({0.42f, 0}, {1, 1}));
    const auto window = Theme::AddWindow(side, "Close-up Index", {800, 960}, Hue::Blue, Icon("book"));
    // Only handed over here; unlike the book's close button, it gets no handler in this builder.
    panel.btnClose = window.close;
    Object& body = *window.body;

    // Takes the panel's field by reference and fills it with a tab component placed on the
    // button's own object.
    const auto addTab = [&](Ref<ButtonTab>& tab, const char* name, float x, const char* label, Color color) {
        const auto parts = Theme::AddButton(body, name, Place::TopLeft({x, 0}, {136, 88}), label, color);
        auto& button = parts.button->object().Add<ButtonTab>();
        button.button = parts.button;
        // The marker is 10 high and hangs down to 14 below the 88-high button, so it ends at 102.
        // The list's well starts at 104, which leaves it visible.
        Object& marker = Theme::AddSurface(parts.button->object(), "Active", Place::BottomStrip(10, {12, -14}),
                                           Surface::Rounded, Colors::White)
                             .object();
        button.activeButton = marker;
        tab = button;
    };
    // Tabs are 136 wide and 146 apart, so the fifth ends at 584 + 136 = 720.
    addTab(panel.btnNormal, "Normal", 0, "Normal", Hue::Green);
    addTab(panel.btnGolden, "Golden", 146, "Gold", Hue::Yellow);
    addTab(panel.btnDiamond, "Diamond", 292, "Diamond", Hue::Blue);
    addTab(panel.btnRainbow, "Rainbow", 438, "Rainbow", Hue::Pink);
    addTab(panel.btnFrozen, "Frozen", 584, "Frozen", Hue::Purple);

    Object& well = Theme::AddSurface(body, "Well", Place::Fill({0, 104, 0, 0}), Surface::Rounded, Hue::Sand).object();
    panel.scrollView = AddWidget<ScrollView>(well, "List", Place::Fill(8));
    // Three columns take 3 * 220 + 2 * 12 + 2 * 6 = 696 units across.
    panel.scrollView->content().Add<GridLayout>(Vec2{220, 250}, Vec2{12, 12}, Margins{6});
    // Kept by the panel and called after this function has returned, so it captures nothing and
    // gets the list's content as its argument.
    panel.makeCell = [](Object& content) -> Ref<SlotCollection> {
        Object& cell = AddRect(content, "SlotCollection");
        cell.SetActive(false);  // it binds its button as it is shown
        auto& slot = cell.Add<SlotCollection>();
        slot.imgSlot = Theme::AddSurface(cell, "Frame", Place::Fill(), Surface::Rounded, Colors::White);
        // Reaches 6 units past the cell on each side, half of the grid's gap of 12, so the frames
        // of neighbours do not overlap.
        slot.frameChoose = Theme::AddSurface(cell, "Chosen", Place::Fill(-6), Surface::Rounded, Hue::Yellow).object();
        slot.frameChoose->SetActive(false);
        slot.imgZibbit = Theme::AddPicture(cell, "Zibbit", Place::Top({0, 12}, {140, 140}));
        slot.nameZibbit = Theme::AddLabel(cell, "Name", Place::BottomStrip(56, {6, 46}), "", 26);
        slot.txtGoldBySecond = Theme::AddLabel(cell, "Gold", Place::BottomStrip(44, {6, 6}), "", 30, Hue::Yellow);
        slot.slotButton = cell.Add<Button>();
        // Must stay last: once active, the slot uses slotButton, which is only set on the line
        // before.
        cell.SetActive(true);
        return slot;
    };
    return panel;
}

/// The pedestal's close-up: the turntable's camera on the left, where a swipe turns the model, and on the right what
/// the next base level asks for.
ShowcaseCloseUp& AddShowcaseCloseUp(Object& root) {
    auto& panel = AddPopUp<ShowcaseCloseUp>(root, "ShowcaseCloseUp", Layout::Order::Window);
    panel.UiElement().useBackground = false;  // the turntable's picture stays clear
    Object& screen = panel.object();
    // Ends at half the width, where the side with the window starts; the two fractions go
    // together.
    Object& left = AddRect(screen, "Preview", Place::Between({0, 0}, {0.5f, 1}));
    Theme::AddLabel(left, "Hint", Place::BottomStrip(90, {20, 30}), "Swipe to turn it", 44, Hue::Yellow);

    Object& side = AddRect(screen, "Side", Place::Between({0.5f, 0}, {1, 1}));
    const auto window = Theme::AddWindow(side, "Next Base Level", {760, 520}, Hue::Purple, Icon("upgrade"));
    window.close->onClick.Add(&panel, &ShowcaseCloseUp::Close);
    panel.title = Theme::AddLabel(*window.body, "Name", Place::TopStrip(90, {20, 30}), "", 58);
    // Starts at 140, while the name above ends at 30 + 90 = 120, so the texts stay 20 apart.
    panel.need = Theme::AddLabel(*window.body, "Need", Place::TopStrip(140, {20, 140}), "", 44, Hue::Purple);
    return panel;
}

}  // namespace Lunvik
