#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/skin_shop/outfit_shop.h"

namespace Dravik {

class DkOutfitItem : public Shared::OutfitCard {
public:
    using OutfitCard::OutfitCard;

private:
    /// Every skin that is not sold for videos is the player's from the start, those sold for cash too.
    bool IsWearable() const override;
    void Dress() override;
};

/// The outfit shop. The camera comes round to frame the player while it is up.
class DkShopOutfit : public Shared::OutfitShop {
public:
    /// For development; no button has it.
    void HackGold() {}

private:
    void PlayClick() override;
    void OnOpened() override;
    void OnClosed() override;
    // The HUD steps aside while it is up.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Dravik
