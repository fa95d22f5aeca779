#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/skin_shop/outfit_shop.h"

namespace Kelvora {

class OutfitItem : public Shared::OutfitCard {
public:
    using OutfitCard::OutfitCard;

private:
    void Dress() override;
};

/// The outfit shop.
class ShopPanel : public Shared::OutfitShop {
public:
    /// For development; no button has it.
    void HackGold();

private:
    void PlayClick() override;
};

}  // namespace Kelvora
