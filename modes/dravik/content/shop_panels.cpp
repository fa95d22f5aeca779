/*
 * Binds the mode's cash shop and admin panel classes to the shared equipment shop templates. Both
 * take the same look, which holds the click sound and sales texts, and the same sorting order.
 */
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

// The six pitches follow the slot order of KvSLotHomeType, from speedCoil to Slap2, so reordering
// either one mismatches text and item.
const Shared::EquipShopLook Look{
    .click = [] { PlaySound(Dk_SoundType::buttonClick); },
    .pitches = {"Run faster", "Jump higher", "Speed and jump", "Pull yourself up", "Slap bots away", "Slap bots away"},
    .adminPitch = "Fly, run faster and jump higher!"};

}  // namespace

Template<CashShopPanel> CashShopTemplate() {
    return Shared::CashShopTemplateOf<CashShopPanel, CashShopItem>(Look, Layout::Order::Shop, &CashShopPanel::Close);
}

Template<AdminPanel> AdminPanelTemplate() {
    return Shared::AdminPanelTemplateOf<AdminPanel, ItemAdmin>(Look, Layout::Order::Shop, &AdminPanel::OnPurchase);
}

}  // namespace Dravik
