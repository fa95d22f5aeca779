#pragma once

#include <vector>

#include "modes/glastor/glastor.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Glastor {

/// One card of the weapon shop: a slap or a coil, owned or counting its videos.
class Glas_CashItem : public Component {
public:
    enum class ItemRole : std::int32_t { Coil, Slap };

    ItemRole role{};
    CoilType coilType{};
    SlapType slapType{};
    std::string displayName;
    Ref<Image> icon, background;
    Ref<Text> txtName, txtVidCount;
    Ref<Object> btnPurchased, btnVideo;

    void SetInfo();
    void OnPurchase();
    void PurchaseComplete();

private:
    bool Owned() const;

    bool _purchased = false;
    bool _isPurchasing = false;
};

/// The weapon shop: a card for each slap and coil that videos earn.
class Glas_CashPanel : public BaseUI {
public:
    std::vector<Ref<Glas_CashItem>> allItems;

    void SetInfo() override;
    void Open();
    void Close();
};

}  // namespace Glastor
