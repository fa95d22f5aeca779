#pragma once

#include <deque>
#include <functional>

#include "hub/shop/skin_item_base.h"
#include "modes/shared/offers/item_rewards.h"

namespace Engine {
class Image;
}

namespace Shared {

/// One skin in a mode's shop: its picture over "Wear", "Worn" or its price. The mode says what a tap brings about.
class SkinCard : public Common::ISkinItem {
public:
    const Common::CharacterType type;
    Ref<Image> CharacterImage;
    Ref<Object> sellerNote;  // in a shop that takes no cash: says where the skin is sold

    /// Shows the skin as the profile has it.
    void SetInfo();
    void OnBtnClick();

    Common::SharedItem item() const { return {type}; }

protected:
    explicit SkinCard(Common::CharacterType type) : type(type) {}

    int cashPrice() const;

    bool showsCashPrice = true;

    /// Whether the player may wear it: by default the two starting skins, granted ones and those unlocked.
    virtual bool IsWearable() const { return IsOwned(item()); }
    /// Asks for the video of `Placement()`.
    virtual void OnBuyWithVideo();

private:
    virtual void OnOwnedTap() = 0;
    virtual void OnBuyWithCash() {}
    virtual std::string Placement() const = 0;
    virtual void OnWatchVideoSuccess() = 0;
};

/// A window with a card for each skin.
class SkinShop : public BaseUI {
public:
    std::vector<Ref<SkinCard>> skinItems;

    virtual void RefreshUI() { RefreshCards(); }

    /// Leaves the cards where they are. Adds first those that are still to be added.
    void RefreshCards();

    /// Adds up to `count` of the cards that the recipe left for later (see `SkinShopSettings::cardsLater`), at the
    /// end of the grid in the order of the table. True while some are left.
    bool AddLaterCards(int count);

    std::deque<std::function<void()>> laterCards;

    virtual void Close() = 0;

protected:
    void OnWake() override;
};

}  // namespace Shared
