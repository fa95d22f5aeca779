#include "hub/content/parts.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"
#include "modes/shared/equip_shop/shop_windows.h"

namespace Dravik {
namespace {

using Shared::AddShopWindow;
using Shared::OnTap;

const Shared::EquipShopLook Look{
    .click = [] { PlaySound(Dk_SoundType::buttonClick); },
    .pitches = {"Run faster", "Jump higher", "Speed and jump", "Pull yourself up", "Slap bots away", "Slap bots away"},
    .adminPitch = "Fly, run faster and jump higher!"};

CashShopPanel& DressCashShop(Object& root) {
    auto& panel = MakePopUp<CashShopPanel>(root, Layout::Order::Shop);
    Shared::DressCashShopOf(Look, panel, {&panel, &CashShopPanel::Close});
    return panel;
}

AdminPanel& DressAdminPanel(Object& root) {
    auto& panel = MakePopUp<AdminPanel>(root, Layout::Order::Shop);
    Shared::DressAdminPanelOf(Look, panel, {&panel, &AdminPanel::OnPurchase});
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
