#pragma once

#include "modes/shared/skin_shop/skin_shop.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// Sold for videos or for cash. A tap on the outfit that is worn takes it off.
class Vh_SkinItem : public Shared::SkinCard {
public:
    explicit Vh_SkinItem(CharacterType type) : SkinCard(type) {}

private:
    void OnOwnedTap() override;
    void OnBuyWithCash() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
    void UnlockItem();
};

/// It takes the place of the HUD while it is open.
class Vh_ShopSkinPanel : public Shared::SkinShop {
public:
    /// Also shows it.
    void SetInfo() override;
    void Close() override;
};

}  // namespace Vannoch
