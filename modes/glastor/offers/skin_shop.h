#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Glastor {

/// A skin of the shop: worn at a tap once owned, or earned with videos.
class Glas_SkinItem : public Shared::SkinCard {
public:
    explicit Glas_SkinItem(CharacterType type) : SkinCard(type) {}

private:
    void OnOwnedTap() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
    void SelectSkin();
};

/// The skin shop, which takes the HUD's place while it is open.
class Glas_ShopSkinPanel : public Shared::SkinShop {
public:
    /// Also shows it.
    void SetInfo() override;
    void Close() override;
};

}  // namespace Glastor
