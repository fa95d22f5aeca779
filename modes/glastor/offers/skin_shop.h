#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Glastor {

class TurningPreview;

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

/// The skin shop, which takes the HUD's place while it is open, with the worn skin beside the cards.
class Glas_ShopSkinPanel : public Shared::SkinShop {
public:
    Ref<TurningPreview> preview;  // the worn skin, which a drag turns

    /// Also shows it.
    void SetInfo() override;
    void RefreshUI() override;
    /// Has the cards' pictures and the preview of the worn skin painted before the shop first shows.
    void PaintAhead();
    void Close() override;
};

}  // namespace Glastor
