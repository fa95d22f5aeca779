#pragma once

#include "hub/profile/shared_item.h"
#include "modes/shared/equip_shop/admin.h"

namespace Engine {
class Image;
}

namespace Shared {

/// A coil, a slap or the hook, for videos: one card of the cash shop. The cards follow the six equipment slots
/// (speed, jump and fusion coil, hook, two slaps).
class CashShopWare : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon, background;
    Engine::Ref<Engine::Text> txtName, txtVidCount;
    Engine::Ref<Engine::Object> btnPurchased, btnVideo;

    void SetInfor();
    void OnClick();

protected:
    Common::SharedItem item() const;

private:
    /// The slot that it sells, by the mode's slot enumeration.
    virtual int slot() const = 0;
    /// Sets the pictures of the icon and the background.
    virtual void ShowPictures() = 0;
    /// After the video that unlocked it.
    virtual void OnUnlocked() {}
    /// After every video towards it that was watched to the end: the HUD's slots show it.
    virtual void AfterVideo() = 0;

    void OnVideoWatched();
};

/// A card for a slot of the mode's own slot enumeration.
template <class Slot>
class CashShopWareOf : public CashShopWare {
public:
    Slot type{};

private:
    int slot() const override { return static_cast<int>(type); }
};

/// The six items and the admin pack.
class CashShopBase : public BaseUI {
public:
    Engine::Ref<Engine::Object> purchasedBtn, buyAdminBtn, vidIcon;
    Engine::Ref<Engine::Text> adminPriceText;

    explicit CashShopBase(AdminPackTerms pack) : pack(pack) {}

    void SetInfor();
    void Open();
    void Close() { Hide(); }
    void OnBuyAdmin();

private:
    virtual std::vector<Engine::Ref<CashShopWare>> wares() const = 0;

    AdminPackTerms pack;
};

/// The shop with the cards of the mode's own class.
template <class Item>
class CashShopOf : public CashShopBase {
public:
    std::vector<Engine::Ref<Item>> allItems;

    using CashShopBase::CashShopBase;

private:
    std::vector<Engine::Ref<CashShopWare>> wares() const override { return {allItems.begin(), allItems.end()}; }
};

}  // namespace Shared
