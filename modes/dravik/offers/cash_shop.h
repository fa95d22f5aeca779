#pragma once

#include "modes/dravik/data/enums.h"
#include "modes/shared/equip_shop/cash_shop.h"

namespace Dravik {

/// A coil, a slap or the hook, for videos.
class CashShopItem : public Shared::CashShopWareOf<KvSLotHomeType> {
    void ShowPictures() override;
    /// Tells the hub's panel, which shows the item as owned.
    void OnUnlocked() override;
    void AfterVideo() override;
};

/// The six items and the admin pack.
class CashShopPanel : public Shared::CashShopOf<CashShopItem> {
public:
    CashShopPanel();
    void Open();
    void Close();

private:
    // The HUD steps aside while it is up.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

    bool inShopView = false;  // the camera has gone to the shop view and owes a way back
};

}  // namespace Dravik
