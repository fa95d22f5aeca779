#pragma once

#include <vector>

#include "modes/glastor/glastor.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Glastor {

class TurningPreview;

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

/// The weapon shop: a card for each slap and coil that videos earn, and the slap in hand, which a drag turns.
class Glas_CashPanel : public BaseUI {
public:
    std::vector<Ref<Glas_CashItem>> allItems;
    Ref<TurningPreview> preview;

    void SetInfo() override;
    void Open();
    void Close();

private:
    void OnWake() override;
    void ShowHeld();
};

}  // namespace Glastor
