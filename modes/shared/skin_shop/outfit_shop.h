#pragma once

#include "modes/shared/skin_shop/skin_shop.h"

namespace Shared {

/// An outfit of the outfit shop: worn at a tap once it is owned, unlocked by videos until then.
class OutfitCard : public SkinCard {
public:
    explicit OutfitCard(Common::CharacterType type) : SkinCard(type) { showsCashPrice = false; }

    /// Wears it, and tells every card. Does not save.
    void OnSelect();

private:
    /// Dresses the player in the outfit that is worn now.
    virtual void Dress() = 0;

    void OnOwnedTap() override { OnSelect(); }
    std::string Placement() const override { return "ads_outfit_" + item().name(); }
    void OnWatchVideoSuccess() override;
};

/// The outfit shop. Its cards redraw whenever an outfit is taken.
class OutfitShop : public SkinShop {
public:
    void Open();
    void Close() override;

protected:
    void OnWake() override;

private:
    virtual void PlayClick() = 0;
    /// What the camera does while the shop is up.
    virtual void OnOpened() {}
    virtual void OnClosed() {}
};

}  // namespace Shared
