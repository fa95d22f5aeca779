/*
 * Builds the windows where the player spends gold, snow or a video view, and the outfit window.
 * Each function makes the pop-up component, lays out a themed window, stores the widgets that
 * change in the component's fields, and connects the buttons to its methods. Texts that depend on
 * the player's state start blank, so the components must fill them before they are read.
 * MakeUpgradePanel dresses a root that it is given, while the others add a named pop-up under a
 * parent.
 */
#include "art/ui/theme.h"
#include "engine/ui/layout.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"
#include "modes/lunvik/world/layout.h"
#include "modes/shared/inventory/inventory_template.h"

namespace Lunvik {

using namespace Art;

UpgradePowerPanel& MakeUpgradePanel(Object& root) {
    auto& panel = MakePopUp<UpgradePowerPanel>(root, Layout::Order::Upgrade);
    panel.UiElement().useBackground = false;
    const auto window = Theme::AddWindow(root, "Strength", {900, 640}, Hue::Orange, Icon("attack"));
    window.close->onClick.Add(&panel, &UpgradePowerPanel::Close);
    Object& body = *window.body;
    // The last two parameters are references to the panel's own fields, so each call both draws a
    // card and fills the fields for that side. Swapping them would put the level in the large
    // orange text.
    const auto column = [&](const char* name, float x, Ref<Text>& level, Ref<Text>& strength) {
        Object& card =
            Theme::AddSurface(body, name, Place::Top({x, 20}, {340, 230}), Surface::Rounded, Hue::Sand).object();
        level = Theme::AddLabel(card, "Level", Place::TopStrip(70, {10, 16}), "", 48);
        strength = Theme::AddLabel(card, "Strength", Place::BottomStrip(110, {10, 20}), "", 84, Hue::Orange);
    };
    column("Now", -200, panel.oldLevel, panel.oldStrength);
    column("Next", 200, panel.newLevel, panel.newStrength);
    // The cards are 340 wide and centred at -200 and 200, which leaves 60 between them, from -30
    // to 30. The arrow is 80 wide, so it laps 10 over each card.
    Theme::AddPicture(body, "Arrow", Place::Top({0, 110}, {80, 80}), Icon("right"));

    const auto gold = Theme::AddButton(body, "BuyGold", Place::Bottom({-190, 24}, {340, 140}), "", Hue::Yellow);
    panel.bGold = gold.button;
    gold.button->onClick.Add(&panel, &UpgradePowerPanel::OnBuyGold);
    // The keys 1 and 2 are bound to the button objects themselves, in the order in which the
    // buttons stand from left to right.
    BindKey(gold.button->object(), Key::Digit1);
    panel.price = Theme::AddLabel(gold.button->object(), "Price", Place::Fill({20, 10}), "", 58);
    const auto video = Theme::AddVideoButton(body, "BuyVideo", Place::Bottom({190, 24}, {340, 140}), "FREE");
    panel.bVideo = video.button;
    video.button->onClick.Add(&panel, &UpgradePowerPanel::OnVideo);
    BindKey(video.button->object(), Key::Digit2);
    return panel;
}

// The offers are fixed cards made once; the panel keeps a reference to each slot in the order of
// the row, so position in panel.slots is position on screen.
ChristmasTreePanel& AddSnowShop(Object& parent) {
    auto& panel = AddPopUp<ChristmasTreePanel>(parent, "SnowShop", Layout::Order::Window);
    Object& root = panel.object();
    const auto window = Theme::AddWindow(root, "Snow Shop", {1500, 760}, Color::Hex(0x6fd3ff), Icon("star"));
    window.close->onClick.Add(&panel, &ChristmasTreePanel::Close);
    // The snow held and the time left, on a strip under the title.
    panel.txtSnow =
        Theme::AddCounter(*window.body, "Snow", Place::TopLeft({20, 8}, {240, 80}), Icon("star"), Color::Hex(0x9be7ff));
    panel.textTime =
        Theme::AddLabel(*window.body, "Time", Place::TopRight({20, 8}, {700, 80}), "", 44, Colors::White, Align::Right);
    // The top margin of 96 clears the strip above, whose widgets end at 8 + 80 = 88.
    Object& row = AddRect(*window.body, "Offers", Place::Fill({10, 96, 10, 10}));
    row.Add<RowLayout>(24.0f);
    // Four cards of 320 with three gaps of 24 take 1352 of the window's 1500. A fifth would need
    // 1696 and would not fit.
    constexpr int Offers = 4;
    for (int index = 0; index < Offers; ++index) {
        const auto card =
            Theme::AddCard(row, fmt::format("Offer{}", index), Place::Sized({320, 500}), Color::Hex(0x6fd3ff));
        Object& face = *card.root;
        auto& slot = face.Add<SlotChristmas>();
        slot.iconItem = Theme::AddPicture(face, "Icon", Place::Top({0, 70}, {220, 220}));
        slot.textName = Theme::AddLabel(face, "Name", Place::Top({0, 300}, {300, 70}), "", 36);
        const auto buy =
            Theme::AddButton(face, "Buy", Place::Bottom({0, 24}, {260, 110}), " ", Hue::Green, Icon("star"));
        slot.buyButton = buy.button;
        // The click goes to the card's own slot, so the handler needs no index to know which offer
        // was chosen.
        buy.button->onClick.Add(&slot, &SlotChristmas::ClickButtonBuy);
        // The button's own label serves as the price here, whereas the gold button of
        // MakeUpgradePanel gets a separate label.
        slot.textPrice = buy.label;  // the theme keeps it beside the star
        slot.Purchased =
            Theme::AddLabel(face, "Bought", Place::Center({0, 30}, {300, 90}), "BOUGHT", 64, Hue::Green).object();
        slot.Purchased->SetActive(false);
        panel.slots.emplace_back(slot);
    }
    return panel;
}

// The level stays outside the board, so hiding or replacing what is on the board leaves the level
// in view. The board holds the rewards on top, the needs in the middle and the upgrade button at
// the bottom.
UpgradePanel& AddBaseUpgrade(Object& parent) {
    auto& panel = AddPopUp<UpgradePanel>(parent, "UpgradeBase", Layout::Order::Window);
    Object& root = panel.object();
    const auto window = Theme::AddWindow(root, "Base Upgrade", {1200, 800}, Hue::Green, Icon("upgrade"));
    window.close->onClick.Add(&panel, &UpgradePanel::Close);
    Object& body = *window.body;
    panel.txtLevel = Theme::AddLabel(body, "Level", Place::TopStrip(70, {10, 6}), "", 54);
    Object& board = AddRect(body, "Board", Place::Fill({0, 80, 0, 0}));
    panel.board = board;

    Object& rewards = AddRect(board, "Rewards", Place::TopStrip(120, {10, 0}));
    rewards.Add<RowLayout>(20.0f);
    // Takes the panel's field by reference and points it at the new cell's value label; the
    // picture never changes afterwards, so no reference to it is kept.
    const auto reward = [&](const char* name, const char* icon, Ref<Text>& value) {
        Object& cell = Theme::AddSurface(rewards, name, Place::Sized({240, 110}), Surface::Rounded, Hue::Sand).object();
        Theme::AddPicture(cell, "Icon", Place::Left({12, 0}, {70, 70}), Icon(icon));
        value = Theme::AddLabel(cell, "Value", Place::Fill({90, 0, 10, 0}), "", 50);
    };
    reward("Profit", "income", panel.txtProfit);
    reward("LockTime", "lock", panel.txtLockTime);
    reward("Luck", "star", panel.txtLuck);
    reward("OfflineEarn", "clock", panel.txtOfflineEarn);

    // The margins keep the row clear of its neighbours: 140 above for the reward strip of 120, and
    // 150 below for the button, which reaches 16 + 120 = 136.
    Object& needs = AddRect(board, "Needs", Place::Fill({40, 140, 40, 150}));
    needs.Add<RowLayout>(16.0f);
    panel.upgradeNeed = needs;
    // Captures nothing and takes the parent as an argument, because the panel keeps a copy and may
    // call it long after this function has returned. Capturing a local by reference would leave
    // that copy dangling.
    const auto makeSlot = [](Object& where) -> Ref<SlotUpgrade> {
        Object& cell = Theme::AddSurface(where, "Need", Place::Sized({250, 230}), Surface::Rounded, Hue::Sand).object();
        auto& slot = cell.Add<SlotUpgrade>();
        slot.txtNameSlot = Theme::AddLabel(cell, "Name", Place::TopStrip(60, {10, 8}), "", 34);
        slot.icon = Theme::AddPicture(cell, "Icon", Place::Top({0, 66}, {96, 96}));
        slot.txt = Theme::AddLabel(cell, "Amount", Place::BottomStrip(64, {10, 8}), "", 54, Hue::Yellow);
        slot.check = Theme::AddPicture(cell, "Check", Place::TopRight({-14, -14}, {70, 70}), Icon("check")).object();
        return slot;
    };
    panel.makeSlot = makeSlot;
    // The gold need is made first and so leads the row; slots made later under the same parent
    // follow it.
    panel.slotGoldNeed = makeSlot(needs);
    const auto buy = Theme::AddButton(board, "UpgradeBase", Place::Bottom({0, 16}, {380, 120}), "Upgrade", Hue::Green);
    panel.btnUpgrade = buy.button;
    buy.button->onClick.Add(&panel, &UpgradePanel::ClickUpgrade);
    return panel;
}

OutfitPanel& AddOutfitPanel(Object& parent) {
    auto& panel = AddPopUp<OutfitPanel>(parent, "OutfitPanel", Layout::Order::Window);
    Shared::DressOutfitPanel(panel);
    return panel;
}

}  // namespace Lunvik
