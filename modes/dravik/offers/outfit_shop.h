#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Dravik {

class DkOutfitItem : public Shared::SkinCard {
public:
    explicit DkOutfitItem(CharacterType type) : SkinCard(type) { showsCashPrice = false; }

    /// Wears it. Does not save.
    void OnSelect();

private:
    void OnOwnedTap() override { OnSelect(); }
    std::string Placement() const override { return "ads_outfit_" + item().name(); }
    void OnWatchVideoSuccess() override;
};

/// The outfit shop.
class DkShopOutfit : public Shared::SkinShop {
public:
    void Open();
    void Close() override;

    /// For development; no button has it.
    void HackGold();

private:
    void OnWake() override;
};

}  // namespace Dravik
