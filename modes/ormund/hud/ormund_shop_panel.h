#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Ormund {

/// A skin of the hub's, earned with videos. A tap on one that is owned puts it on.
class OrmundSkinItem : public Shared::SkinCard {
public:
    explicit OrmundSkinItem(CharacterType type) : SkinCard(type) { showsCashPrice = false; }

private:
    void OnOwnedTap() override;
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

/// The shop of the hub's skins. Every item shows the skin as it stands whenever the shop opens and whenever a skin is
/// chosen, counted or unlocked anywhere.
class OrmundShopPanel : public Shared::SkinShop {
public:
    /// Refreshes every item.
    void SetInfo() override { RefreshUI(); }

    void OnClose() { Hide(); }
    void Close() override { OnClose(); }

private:
    void OnWake() override;
    /// It takes the place of the HUD and the info bar while it is open.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Ormund
