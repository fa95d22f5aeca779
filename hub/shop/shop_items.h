#pragma once

#include "engine/ui/image.h"
#include "hub/profile/shared_item.h"
#include "hub/shop/skin_item_base.h"

namespace Common {

/// A card of the hub's shop. A tap equips what is owned, and asks for a video for what is not.
class ShopItem : public ISkinItem {
public:
    Ref<Image> IconImage;

    /// Fills it from the tables and the profile. A `Granted` item becomes the player's here.
    virtual void SetInfo();
    virtual void UpdateUI(bool isEquipped);
    void Refresh() { UpdateUI(item.IsEquipped()); }
    virtual bool IsOwned() const { return item.IsUnlocked(); }

    void OnBtnClick();

protected:
    ShopItem(SharedItem item, const char* placement) : item(item), placement(placement) {}

    const SharedItem item;

private:
    /// A tap on it while it is owned, and the moment at which a video has unlocked it.
    virtual void OnOwnedTap() = 0;
    virtual void OnUnlocked() { OnOwnedTap(); }

    void OnWatchVideoSuccess();

    const char* placement;  // of its videos, before the item's name
};

class CommonSkinItem : public ShopItem {
public:
    const CharacterType type;

    explicit CommonSkinItem(CharacterType type) : ShopItem({type}, "Common_buy_skin_with_Ad"), type(type) {}

    void SetInfo() override;
    void UpdateUI(bool isEquipped) override;
    bool IsOwned() const override;

private:
    void OnOwnedTap() override;
    void OnUnlocked() override;
};

class CommonSlapItem : public ShopItem {
public:
    const SlapType type;

    explicit CommonSlapItem(SlapType type) : ShopItem({type}, "Common_buy_slap_by_Ad"), type(type) {}

private:
    void OnWake() override;
    void OnOwnedTap() override;
};

class CommonCoilItem : public ShopItem {
public:
    const CoilType type;

    explicit CommonCoilItem(CoilType type) : ShopItem({type}, "Common_buy_coil_with_Ad"), type(type) {}

private:
    void OnWake() override;
    void OnOwnedTap() override;
};

}  // namespace Common
