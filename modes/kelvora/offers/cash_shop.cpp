/*
 * Shows the items of the cash shop and announces each unlock as an event that carries its slot
 * type.
 */
#include "modes/kelvora/offers/cash_shop.h"

#include "engine/ui/image.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/offers/admin_pack.h"
#include "modes/kelvora/offers/stands.h"

namespace Kelvora {

void CashShopItem::ShowPictures() {
    icon->SetSprite(Game().kvSpriteCollection.GetSlot(type));
    background->SetSprite(Game().kvSpriteCollection.GetBgCashShop());
}

void CashShopItem::OnUnlocked() {
    Raise(SLotHomeEquip{type});
    PlaySound(kv_Soutype::sfx_Upgrade);
}

void CashShopItem::AfterVideo() {
    RefreshHomeSlots();
}

// These are the same functions the admin panel uses, so a pack unlocked in one counts in the
// other.
CashShopPanel::CashShopPanel() : CashShopOf({AdminPack::IsUnlocked, AdminPack::ShowPrice, AdminPack::Buy}) {}

}  // namespace Kelvora
