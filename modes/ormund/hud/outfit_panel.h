#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Ormund {

/// A skin of the hub's, sold for videos. A tap on one that is owned puts it on.
class SlotOutfit : public Shared::SkinCard {
public:
    explicit SlotOutfit(CharacterType type) : SkinCard(type) { showsCashPrice = false; }

private:
    void OnOwnedTap() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

/// The window of skins.
class OutfitPanel : public Shared::SkinShop {
public:
    /// It takes the place of the HUD while it is open.
    void SetInfo() override;
    void Close() override;
};

}  // namespace Ormund
