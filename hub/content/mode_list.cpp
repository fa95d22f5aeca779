/*
 * Builds the hub's main screen: a scrolling page of games, a page of skins, a page of items, and a
 * header with the logo and the tabs. The games come from the hub's modes and the items from its
 * slap and coil tables, so the managers must be loaded first. The recipes put the finished widgets
 * into the fields of an entry or shop item and collect those in the panel, which works with them
 * from then on.
 */
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/game_manager.h"
#include "hub/panels/bar_item.h"
#include "hub/panels/mini_game_item.h"
#include "hub/panels/mode_card_grid.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/shop/shop_items.h"

namespace Common {
namespace {

constexpr float HeaderHeight = 170;  // units
constexpr float SideMargin = 48;     // units, beside the header and the games
constexpr Color EntryColors[] = {Hue::Orange, Hue::Teal, Hue::Pink, Hue::Blue};

constexpr Vec2 CardSize{580, 704};  // units, before the list scales the cards to the screen

// Builds the card of one mode and leaves its texts and picture empty, to be filled through the
// entry's fields. The grid places the outer cell, while the card sits at its centre and is what
// shrinks under a finger.
MiniGameItem& AddEntry(Object& grid, MiniGameID id, Color color) {
    Object& cell = AddRect(grid, fmt::format("{}Cell", id), Place::Sized(CardSize));
    Object& card = Theme::AddSurface(cell, EnumName(id), Place::Center(CardSize), Surface::Plate, color).object();
    auto& entry = card.Add<MiniGameItem>();
    entry.miniGameID = id;
    auto& button = card.Add<Button>();
    button.pressedScale = 0.97f;
    button.onClick.Add(&entry, &MiniGameItem::OnSelectMode);
    button.onClick.Add(&entry, PlayClick);

    // The lock further down reuses this place, so the two must stay the same size.
    const Place picture = Place::Top({0, 20}, {540, 304});
    entry.gameModeIcon = Theme::AddPicture(card, "Picture", picture);
    entry.gameNameTxt = Theme::AddLabel(card, "Title", Place::TopStrip(100, {24, 336}), "", 76);

    Object& facts =
        Theme::AddSurface(card, "Facts", Place::TopStrip(60, {36, 446}), Surface::Pill, Hue::Shade).object();
    entry.modeNameTxt = Theme::AddLabel(facts, "Mode", Place::Fill({28, 4}), "", 32, Colors::White, Align::Left);
    entry.countOnlineTxt =
        Theme::AddLabel(facts, "Online", Place::Fill({28, 4}), "", 32, Hue::Green.Lighter(0.4f), Align::Right);

    // Added after the picture, so its shade lies over it. The padlock and the countdown are its
    // children and come and go with it through lockHolder.
    Object& lock = Theme::AddSurface(card, "Lock", picture, Surface::Rounded, Hue::Ink.WithAlpha(0.45f)).object();
    Theme::AddPicture(lock, "Padlock", Place::Center({0, 14}, {160, 160}), Icon("lock"));
    entry.countDownTxt = Theme::AddLabel(lock, "Countdown", Place::BottomStrip(64, 10), "", 50, Hue::Yellow);
    entry.lockHolder = lock;

    // The play plate and the video button share this spot. The entry holds both, so that it can
    // show the one that fits the mode's state.
    const Place foot = Place::Bottom({0, 44}, {420, 130});
    const auto play = Theme::AddButton(card, "Play", foot, "Play", Hue::Green, Icon("play"));
    play.button->SetEnabled(false);  // the finger goes on to the card
    entry.playHolder = play.plate->object();
    // Unlike the play plate, this button stays enabled and has a click of its own, so a tap on it
    // unlocks rather than selecting the mode.
    const auto video = Theme::AddVideoButton(card, fmt::format("Unlock{}", id), foot, " ");
    video.button->onClick.Add(&entry, &MiniGameItem::OnClickBuyOrWatch);
    entry.vidHolder = video.plate->object();
    entry.vidCountTxt = video.label;
    return entry;
}

Object& AddGamePage(SelectModePanel& panel) {
    // From the foot of the header to the foot of the screen, and from side to side, whatever the screen's shape: the
    // cards scroll in it, and are cut off where the header begins, so that none shows through the logo or the tabs.
    const Place place = Place::Fill({SideMargin, HeaderHeight, SideMargin, 20});
    auto& view = AddWidget<ScrollView>(panel.object(), "GamePage", place);
    constexpr Vec2 Gap{36, 36};  // units
    auto& grid = view.content().Add<GridLayout>(CardSize, Gap, Margins{0, 0, 0, 40});
    panel.gridLayoutGroupModeItem = grid;
    // Gets the same card size and gap as the grid, since it works out the fit from them; change
    // them in the constants and not in one place alone.
    auto& fit = view.object().Add<ModeCardGrid>();
    fit.viewport = view.rect();
    fit.grid = grid;
    fit.cardSize = CardSize;
    fit.gap = Gap;
    for (const ModeRecord& mode : Hub().modes) {
        // The number of entries so far picks the colour, so this must come before the entry is
        // added. With four colours, the fifth mode has index 4 % 4 = 0 and is orange again.
        const Color color = EntryColors[panel.miniGameItems.size() % std::size(EntryColors)];
        MiniGameItem& entry = AddEntry(view.content(), mode.id, color);
        panel.miniGameItems.emplace_back(entry);
        // The fit takes the card itself and not the cell around it.
        fit.cards.emplace_back(entry.object());
    }
    return view.object();
}

template <class Item, class Type>
Item& AddShopItem(Object& grid, Type type) {
    // The type alone makes the shared item that gives the card its title and colour.
    const Theme::CardParts card = AddShopCard(grid, {type});
    // The item must exist before the card is dressed, because DressShopCard stores the plates in
    // it. The whole card then passes its click to the item.
    auto& item = card.root->Add<Item>(type);
    item.IconImage = card.picture;
    DressShopCard(card, item).onClick.Add(&item, &ShopItem::OnBtnClick);
    return item;
}

/// A slap or a coil shows that it is owned, and not whether it is equipped.
template <class Item, class Type>
Item& AddEquipment(Object& grid, Type type) {
    Item& item = AddShopItem<Item>(grid, type);
    // Both states now point at one plate, so whichever the item shows reads the same. The real
    // "Wear" plate was hidden while the card was dressed, and nothing refers to it through
    // btnSelect any more, so it stays hidden.
    item.btnSelect = item.btnSelected;
    // The plate is already hidden by now, so the search has to include inactive objects.
    item.btnSelected->template FindInChildren<Text>(Inactive::Include)->SetText("Owned");
    return item;
}

Object& AddShopPage(Object& root, std::string name) {
    // Starts 10 units below the header, so the frame does not touch the tabs.
    const Place place = Place::Fill({SideMargin, HeaderHeight + 10, SideMargin, 24});
    return Theme::AddSurface(root, std::move(name), place, Surface::Frame, Hue::Paper).object();
}

Object& AddSkinPage(SelectModePanel& panel) {
    Object& page = AddShopPage(panel.object(), "SkinPage");
    Object& grid = Theme::AddGrid(page, "SkinGrid", Place::Fill(22), {276, 364}).content();
    // One card for each value of the enum, in its order, without a look at the skins table.
    for (const auto type : EnumValues<CharacterType>()) {
        panel.commonSkinItems.emplace_back(AddShopItem<CommonSkinItem>(grid, type));
    }
    return page;
}

Object& AddItemPage(SelectModePanel& panel) {
    Object& page = AddShopPage(panel.object(), "ItemPage");
    Object& grid = Theme::AddGrid(page, "ItemGrid", Place::Fill(22), {276, 388}).content();
    // Slaps and coils share one grid, slaps first. An empty table simply adds no cards.
    for (const auto& row : Hub().rawSlapData.rawSlapDatas) {
        panel.commonSlapItems.emplace_back(AddEquipment<CommonSlapItem>(grid, row.SlapType));
    }
    for (const auto& row : Hub().rawCoilData.rawCoilDatas) {
        panel.commonCoilItems.emplace_back(AddEquipment<CommonCoilItem>(grid, row.CoilType));
    }
    return page;
}

void AddHeader(SelectModePanel& panel) {
    Object& header = AddRect(panel.object(), "Header", Place::TopStrip(HeaderHeight, {SideMargin, 0}));
    AddLogo(header, Place::Left({0, 0}, {540, 160}), 128);

    Object& tabs = AddRect(header, "Tabs", Place::Right({0, -6}, {1100, 120}));
    // Three tabs of 340 and two gaps of 20 take 1060 of the 1100 units, so a fourth would not fit
    // at this size.
    tabs.Add<RowLayout>(20.0f, Margins{}, Align::Right);
    // The tabs stand in the same order as the panel's pages: games, skins, items. Keep the two
    // lists in step.
    for (const auto& [label, icon] : {std::pair{"Games", "zibbit"}, {"Skins", "skin"}, {"Items", "sword"}}) {
        const auto tab = Theme::AddTab(tabs, label, Place::Sized({340, 120}), label, Icon(icon));
        auto& item = tab.button->object().Add<BarItem>();
        item.look = tab.look;
        tab.button->onClick.Add(&item, &BarItem::OnSelect);
        panel.barItems.emplace_back(item);
    }
}

}  // namespace

SelectModePanel& AddModeList(Object& parent) {
    auto& panel = AddPanel<SelectModePanel>(AddRect(parent, "SelectModePanel"), Order::ModeList);
    panel.UiElement().useBackground = false;
    // Added before the pages, so that it lies behind them.
    AddBackdrop(panel.object(), Color::Hex(0x2b7bf0), Color::Hex(0x8ce6ff));
    // A braced list is evaluated from left to right, so the pages are also created in this order.
    // The header follows and lies above them.
    panel.pages = {AddGamePage(panel), AddSkinPage(panel), AddItemPage(panel)};
    AddHeader(panel);
    return panel;
}

}  // namespace Common
