/*
 * Derives the shop's outfit table from the hub's characters, one row for each and in the same
 * order.
 */
#include "modes/kelvora/data/outfit_table.h"

namespace Kelvora {

RawShopOutfitData ShopOutfitsFrom(const RawCharacterTypeData& skins) {
    using enum Ormund::UnlockType;
    RawShopOutfitData table;
    for (const RawCharacterType& skin : skins.rawCharacterTypes) {
        // Whatever is bought neither by video nor by cash counts as free, yet its video count and
        // price are still copied.
        const auto unlock = skin.BuyType == BuyType::Video ? Video : skin.BuyType == BuyType::Cash ? Gold : Free;
        table.rawShopOutfits.push_back({skin.CharacterType, unlock, skin.CountVid, skin.Cash});
    }
    return table;
}

}  // namespace Kelvora
