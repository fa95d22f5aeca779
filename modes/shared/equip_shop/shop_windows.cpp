/*
 * Builds the cash shop and the admin panel and hands their parts to the fields that CashShopBase
 * and AdminPanelBase work on. The caller's addWare and addSwitch create the mode's own component
 * on each card or row, and the code here fills in its references and its tap. Several labels start
 * blank and states are not chosen here: the panels' SetInfor does both, so it has to run before
 * the windows show anything meaningful.
 */
#include "modes/shared/equip_shop/shop_windows.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "hub/content/parts.h"

namespace Shared {
namespace {

using namespace Common;

constexpr int SlotCount = 6, PowerCount = 5;
// The order is that of the slot numbers, as in the Wares table of the cash shop: a card takes its
// object name and pitch from here and its item from there, by the same index.
constexpr std::array<const char*, SlotCount> SlotNames{"speedCoil", "jumpCoil", "fusionCoil", "hook", "Slap1", "Slap2"};
constexpr std::array<const char*, PowerCount> PowerNames{"Fly", "Speed", "Jump_Height", "Double_Jump", "Invincible"};
constexpr std::array<const char*, PowerCount> PowerIcons{"fly", "speed", "jump", "double_jump", "shield"};
constexpr int FirstSlap = 3;  // the hook; the coils come before it

// A disabled button serves as a plain sign. The plate's object is returned so that the sign can be
// shown or hidden as a whole.
Object& AddOwnedMark(Object& parent, const Place& place) {
    const auto mark = Theme::AddButton(parent, "Owned", place, "Owned", Hue::Green, Icon("check"));
    mark.button->SetEnabled(false);
    return mark.plate->object();
}

/// A crown on a sunburst, over the icons of the five powers.
void AddAdminPicture(Object& parent, float iconSize) {
    Theme::AddRays(parent, Place::Top({0, 50}, {340, 340}));
    Theme::AddPicture(parent, "Crown", Place::Top({0, 100}, {230, 230}), Icon("crown"));
    // Columns run from -2 to 2, which centres five icons. At an icon size of 80 the step is 86.4,
    // so the outer ones sit 172.8 from the middle.
    for (float column = -2; const char* icon : PowerIcons) {
        Theme::AddPicture(parent, icon, Place::Top({column++ * iconSize * 1.08f, 390}, Vec2(iconSize)), Icon(icon));
    }
}

// The component that addWare returns must also be among the panel's wares(), since SetInfor
// refreshes only those.
void AddWare(const EquipShopLook& look, Object& grid, int slot,
             const std::function<CashShopWare&(Object& card, int slot)>& addWare) {
    const auto card = Theme::AddCard(grid, SlotNames.at(slot), Place::Fill(), slot < FirstSlap ? Hue::Teal : Hue::Pink);
    CashShopWare& item = addWare(*card.root, slot);
    item.icon = card.picture;
    item.txtName = card.title;
    item.background = Theme::AddPicture(*card.root, "Background", card.picture->rect().place());
    item.background->SetColor(Colors::White.WithAlpha(0.5f));
    // Created after the picture, the background would follow it among the card's children; taking
    // the picture's index puts it before.
    item.background->object().SetSiblingIndex(card.picture->object().siblingIndex());
    Theme::AddLabel(*card.root, "Pitch", Place::BottomStrip(40, {14, 108}), look.pitches.at(slot), 30, Hue::Yellow);
    // The mark and the video button fill the same footer, which works because SetInfor never shows
    // both.
    item.btnPurchased = AddOwnedMark(*card.footer, Place::Fill());

    const auto video = Theme::AddVideoButton(*card.footer, "Video", Place::Fill(), " ");
    video.button->SetEnabled(false);  // the finger goes on to the card
    item.btnVideo = video.plate->object();
    item.txtVidCount = video.label;
    OnTap(look, card.root->Add<Button>(), {&item, &CashShopWare::OnClick});
}

// The switch component sits on the row, while the tap comes from the toggle inside it.
void AddPower(const EquipShopLook& look, Object& list, int power,
              const std::function<PowerSwitch&(Object& row, int power)>& addSwitch) {
    constexpr float RowHeight = 124, RowPitch = 138;
    const std::string name = PowerNames.at(power);
    // Rows start at 0, 138, 276, 414 and 552, with gaps of 14, and the last ends at 676.
    const auto row = Theme::AddRow(list, name + "Row", Place::TopStrip(RowHeight, {0, RowPitch * power}), " ",
                                   Icon(PowerIcons.at(power)));
    const auto toggle = Theme::AddToggle(*row.root, "Switch" + name, Place::Right({24, 4}, {190, 92}));
    PowerSwitch& item = addSwitch(*row.root, power);
    item.name = row.label;
    item.look = toggle.look;
    OnTap(look, *toggle.button, {&item, &PowerSwitch::Toggle});
}

}  // namespace

// The click callback is registered ahead of the action, and every button of these windows goes
// through here to get it.
void OnTap(const EquipShopLook& look, Button& button, Callback<> action) {
    button.onClick.Add(&button, look.click);
    button.onClick.Add(std::move(action));
}

Object& AddShopWindow(const EquipShopLook& look, BaseUI& panel, std::string_view title, Vec2 size, Color color,
                      std::string_view icon, Callback<> close) {
    const auto window = Theme::AddWindow(panel.object(), title, size, color, Icon(icon));
    OnTap(look, *window.close, std::move(close));
    return *window.body;
}

void DressCashShop(const EquipShopLook& look, CashShopBase& panel, Callback<> close,
                   const std::function<CashShopWare&(Object& card, int slot)>& addWare) {
    Object& body = AddShopWindow(look, panel, "Shop", {1560, 900}, Hue::Green, "shop", std::move(close));
    Object& grid = AddRect(body, "Items", Place::LeftStrip(960));
    // Three cards of 300 with two gaps of 20 take 940 of the 960 available, and a fourth would not
    // fit: six cards make two rows, 732 high.
    grid.Add<GridLayout>(Vec2{300, 356}, Vec2{20, 20}, Margins{}, Align::TopLeft);
    for (int slot = 0; slot < SlotCount; ++slot) AddWare(look, grid, slot, addWare);

    Object& pack = Theme::AddSurface(body, "AdminPack", Place::RightStrip(500), Surface::Plate, Hue::Orange).object();
    AddAdminPicture(pack, 80);
    Theme::AddLabel(pack, "Title", Place::TopStrip(80, {20, 16}), "Admin pack", 60);
    Theme::AddLabel(pack, "Pitch", Place::BottomStrip(60, {20, 170}), "Five super powers!", 42);
    // The buy button and the owned mark share this place; CashShopBase::SetInfor shows one and
    // hides the other.
    const Place foot = Place::BottomStrip(120, {30, 34});
    const auto buy = Theme::AddVideoButton(pack, "BuyAdmin", foot, " ");
    OnTap(look, *buy.button, {&panel, &CashShopBase::OnBuyAdmin});
    panel.buyAdminBtn = buy.plate->object();
    // Only the icon is the video group here, so ShowPrice can hide it and leave the button and its
    // label in view.
    panel.vidIcon = buy.icon->object();
    panel.adminPriceText = buy.label;
    panel.purchasedBtn = AddOwnedMark(pack, foot);
}

// The purchase action comes from the caller because AdminPanelBase::BuyPack is protected and
// cannot be bound from here.
void DressAdminPanel(const EquipShopLook& look, AdminPanelBase& panel, Callback<> buy,
                     const std::function<PowerSwitch&(Object& row, int power)>& addSwitch) {
    Object& body =
        AddShopWindow(look, panel, "Admin powers", {960, 850}, Hue::Purple, "crown", {&panel, &AdminPanelBase::Close});

    // This area and the Powers area below lie in the same body, and AdminPanelBase::SetInfor
    // switches on just one of them.
    panel.panelPurchase = AddRect(body, "Purchase", Place::Fill({0, -60, 0, 0}));
    AddAdminPicture(*panel.panelPurchase, 116);
    Theme::AddParagraph(*panel.panelPurchase, "Pitch", Place::BottomStrip(70, {0, 146}), look.adminPitch, 42);
    const auto purchase =
        Theme::AddVideoButton(*panel.panelPurchase, "BuyAdmin", Place::Bottom({0, 0}, {460, 124}), " ");
    OnTap(look, *purchase.button, std::move(buy));
    // Unlike in the cash shop, the video group is the whole button, so hiding it takes away the
    // purchase itself.
    panel.vidObj = purchase.plate->object();
    panel.TotalVid = purchase.label;

    panel.panelSettingAdminComman = AddRect(body, "Powers");
    for (int power = 0; power < PowerCount; ++power) AddPower(look, *panel.panelSettingAdminComman, power, addSwitch);
}

}  // namespace Shared
