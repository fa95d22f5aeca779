/*
 * Plugs this mode's dressing and click sound into the shared outfit shop; HackGold changes the
 * gold in memory without saving it.
 */
#include "modes/kelvora/offers/outfit_shop.h"

#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/offers/stands.h"

namespace Kelvora {

void OutfitItem::Dress() {
    UniSetOutfit();
}

void ShopPanel::PlayClick() {
    PlaySound(kv_Soutype::buttonClick);
}

void ShopPanel::HackGold() {
    Profile().ChangGold(10000);
}

}  // namespace Kelvora
