#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/profile/shared_item.h"
#include "modes/dravik/data/enums.h"

namespace Dravik {

/// A coil, a slap or the hook, for videos.
class CashShopItem : public Component {
public:
    KvSLotHomeType type{};
    Ref<Image> icon, background;
    Ref<Text> txtName, txtVidCount;
    Ref<Object> btnPurchased, btnVideo;

    void SetInfor();
    void OnClick();

private:
    SharedItem item() const;
    void OnVideoWatched();
};

/// The six items and the admin pack.
class CashShopPanel : public BaseUI {
public:
    std::vector<Ref<CashShopItem>> allItems;
    Ref<Object> purchasedBtn, buyAdminBtn, vidIcon;
    Ref<Text> adminPriceText;

    void SetInfor();
    void Open();
    void Close();
    void OnBuyAdmin();

private:
    bool inShopView = false;  // the camera has gone to the shop view and owes a way back
};

}  // namespace Dravik
