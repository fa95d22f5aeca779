#pragma once

#include "hub/tables/tables.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/economy/unlock_type.h"

namespace Kelvora {

struct RawShopOutfit {
    Common::CharacterType CharacterType{};
    Ormund::UnlockType UnlockType{};
    int Ads = 0;  // rewarded videos needed
    int Gold = 0;
};

/// The row of an outfit is at the position of its number.
struct RawShopOutfitData : RawTable<RawShopOutfitData, RawShopOutfit> {
    std::vector<RawShopOutfit> rawShopOutfits;
    static constexpr auto Rows = &RawShopOutfitData::rawShopOutfits;
};

/// An outfit costs the same here as in the hub.
RawShopOutfitData ShopOutfitsFrom(const RawCharacterTypeData& skins);

}  // namespace Kelvora
