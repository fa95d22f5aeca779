#pragma once

#include "modes/kelvora/data/enums.h"
#include "modes/shared/equip_shop/cash_shop.h"

namespace Kelvora {

/// A coil, a slap or the hook, for videos.
class CashShopItem : public Shared::CashShopWareOf<kvSLotHomeType> {
    void ShowPictures() override;
    void OnUnlocked() override;
    void AfterVideo() override;
};

/// The six items and the admin pack.
class CashShopPanel : public Shared::CashShopOf<CashShopItem> {
public:
    CashShopPanel();
};

}  // namespace Kelvora
