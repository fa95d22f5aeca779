#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Pavrel {

/// Sold for videos. A tap on the skin that is worn puts the default one back on.
class SkinItem : public Shared::SkinCard {
public:
    explicit SkinItem(CharacterType type) : SkinCard(type) {}

private:
    void OnOwnedTap() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
    void UnlockItem();
};

/// It takes the place of the HUD while it is open.
class ShopSkinPanel : public Shared::SkinShop {
public:
    /// Also shows it.
    void SetInfo() override;
    void Close() override;
};

}  // namespace Pavrel
