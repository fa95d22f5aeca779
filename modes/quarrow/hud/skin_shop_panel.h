#pragma once

#include "modes/quarrow/quarrow.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Quarrow {

/// A skin of the shop: worn, owned, or behind videos.
class SkinItem : public Shared::SkinCard {
public:
    explicit SkinItem(CharacterType type) : SkinCard(type) {}

    void SelectSkin();
    void DeselectSkin();

private:
    // Each tap clicks once, after what it does; a locked card that no row sells stays silent.
    void OnOwnedTap() override;
    void OnBuyWithCash() override { OnOwnedTap(); }  // a skin sold for cash elsewhere counts as owned here
    void OnBuyWithVideo() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

class ShopSkinPanel : public Shared::SkinShop {
public:
    void OpenPanel();
    void Close() override { ClosePanel(); }
    void ClosePanel();
    void RefreshUI() override;
};

}  // namespace Quarrow
