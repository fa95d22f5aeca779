#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"

namespace Dravik {
namespace {

constexpr std::array PowerIcons{"fly", "speed", "jump", "double_jump", "shield"};  // by `AdminType`
constexpr std::array WarePitches{"Run faster",       "Jump higher",    "Speed and jump",
                                 "Pull yourself up", "Slap bots away", "Slap bots away"};  // by `KvSLotHomeType`

template <class Target>
void OnTap(Button& button, Target& target, void (Target::*action)()) {
    button.onClick.Add(&target, [] { PlaySound(Dk_SoundType::buttonClick); });
    button.onClick.Add(&target, action);
}

/// Returns the body.
template <class Panel>
Object& AddShopWindow(Panel& panel, std::string_view title, Vec2 size, Color color, std::string_view icon) {
    const auto window = Theme::AddWindow(panel.object(), title, size, color, Icon(icon));
    OnTap(*window.close, panel, &Panel::Close);
    Common::BindKey(window.close->object(), Key::Escape);
    return *window.body;
}

Object& AddOwnedMark(Object& parent, const Place& place) {
    const auto mark = Theme::AddButton(parent, "Owned", place, "Owned", Hue::Green, Icon("check"));
    mark.button->SetEnabled(false);
    return mark.plate->object();
}

/// A crown on a sunburst, over the icons of the five powers.
void AddAdminPicture(Object& parent, float iconSize) {
    Theme::AddRays(parent, Place::Top({0, 50}, {340, 340}));
    Theme::AddPicture(parent, "Crown", Place::Top({0, 100}, {230, 230}), Icon("crown"));
    for (float column = -2; const char* icon : PowerIcons) {
        Theme::AddPicture(parent, icon, Place::Top({column++ * iconSize * 1.08f, 390}, Vec2(iconSize)), Icon(icon));
    }
}

CashShopItem& AddWare(Object& grid, KvSLotHomeType type) {
    const bool isCoil = type < KvSLotHomeType::hook;
    const auto card = Theme::AddCard(grid, EnumName(type), Place::Fill(), isCoil ? Hue::Teal : Hue::Pink);
    auto& item = card.root->Add<CashShopItem>();
    item.type = type;
    item.icon = card.picture;
    item.txtName = card.title;
    item.background = Theme::AddPicture(*card.root, "Background", card.picture->rect().place());
    item.background->SetColor(Colors::White.WithAlpha(0.5f));
    item.background->object().SetSiblingIndex(card.picture->object().siblingIndex());
    Theme::AddLabel(*card.root, "Pitch", Place::BottomStrip(40, {14, 108}), WarePitches.at(static_cast<int>(type)), 30,
                    Hue::Yellow);
    item.btnPurchased = AddOwnedMark(*card.footer, Place::Fill());

    const auto video = Theme::AddVideoButton(*card.footer, "Video", Place::Fill(), " ");
    video.button->SetEnabled(false);  // the finger goes on to the card
    item.btnVideo = video.plate->object();
    item.txtVidCount = video.label;
    OnTap(card.root->Add<Button>(), item, &CashShopItem::OnClick);
    return item;
}

CashShopPanel& DressCashShop(Object& root) {
    auto& panel = MakePopUp<CashShopPanel>(root, Layout::Order::Shop);
    Object& body = AddShopWindow(panel, "Shop", {1560, 900}, Hue::Green, "shop");
    Object& grid = AddRect(body, "Items", Place::LeftStrip(960));
    grid.Add<GridLayout>(Vec2{300, 356}, Vec2{20, 20}, Margins{}, Align::TopLeft);
    for (const KvSLotHomeType type : EnumValues<KvSLotHomeType>()) {
        if (type != KvSLotHomeType::None) panel.allItems.push_back(AddWare(grid, type));
    }

    Object& pack = Theme::AddSurface(body, "AdminPack", Place::RightStrip(500), Surface::Plate, Hue::Orange).object();
    AddAdminPicture(pack, 80);
    Theme::AddLabel(pack, "Title", Place::TopStrip(80, {20, 16}), "Admin pack", 60);
    Theme::AddLabel(pack, "Pitch", Place::BottomStrip(60, {20, 170}), "Five super powers!", 42);
    const Place foot = Place::BottomStrip(120, {30, 34});
    const auto buy = Theme::AddVideoButton(pack, "BuyAdmin", foot, " ");
    OnTap(*buy.button, panel, &CashShopPanel::OnBuyAdmin);
    panel.buyAdminBtn = buy.plate->object();
    panel.vidIcon = buy.icon->object();
    panel.adminPriceText = buy.label;
    panel.purchasedBtn = AddOwnedMark(pack, foot);
    return panel;
}

ItemAdmin& AddPower(Object& list, AdminType type) {
    constexpr float RowHeight = 124, RowPitch = 138;
    const int index = static_cast<int>(type);
    const auto row = Theme::AddRow(list, EnumName(type) + "Row", Place::TopStrip(RowHeight, {0, RowPitch * index}), " ",
                                   Icon(PowerIcons.at(index)));
    const auto toggle = Theme::AddToggle(*row.root, "Switch" + EnumName(type), Place::Right({24, 4}, {190, 92}));
    auto& item = row.root->Add<ItemAdmin>();
    item.type = type;
    item.name = row.label;
    item.look = toggle.look;
    OnTap(*toggle.button, item, &ItemAdmin::Toggle);
    return item;
}

AdminPanel& DressAdminPanel(Object& root) {
    auto& panel = MakePopUp<AdminPanel>(root, Layout::Order::Shop);
    Object& body = AddShopWindow(panel, "Admin powers", {960, 850}, Hue::Purple, "crown");

    panel.panelPurchase = AddRect(body, "Purchase", Place::Fill({0, -60, 0, 0}));
    AddAdminPicture(*panel.panelPurchase, 116);
    Theme::AddParagraph(*panel.panelPurchase, "Pitch", Place::BottomStrip(70, {0, 146}),
                        "Fly, run faster and jump higher!", 42);
    const auto buy = Theme::AddVideoButton(*panel.panelPurchase, "BuyAdmin", Place::Bottom({0, 0}, {460, 124}), " ");
    OnTap(*buy.button, panel, &AdminPanel::OnPurchase);
    panel.vidObj = buy.plate->object();
    panel.TotalVid = buy.label;

    panel.panelSettingAdminComman = AddRect(body, "Powers");
    for (const AdminType type : EnumValues<AdminType>()) {
        panel.allItemAdmins.push_back(AddPower(*panel.panelSettingAdminComman, type));
    }
    return panel;
}

}  // namespace

Template<CashShopPanel> CashShopTemplate() {
    return {"CashShop", DressCashShop};
}

Template<AdminPanel> AdminPanelTemplate() {
    return {"AdminPanel", DressAdminPanel};
}

}  // namespace Dravik
