#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Fendly {

/// Choosing a skin, even the one that is worn, takes the player back to the spawn point.
class fySkinShopItem : public Shared::SkinCard {
public:
    explicit fySkinShopItem(CharacterType type) : SkinCard(type) {}

private:
    void OnOwnedTap() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
    void SelectSkin();
};

/// Owned skins come first.
class fySkinShopPanel : public Shared::SkinShop {
public:
    /// Also shows it.
    void SetInfo() override;
    void RefreshUI() override;
    void Close() override;
};

}  // namespace Fendly
