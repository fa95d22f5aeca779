#pragma once

#include <optional>

#include "hub/content/parts.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Shared {

struct SkinShopSettings {
    int sortingOrder = 0;
    /// The mode whose shop sells the skins that cost cash, when that is not this one: their cards here say so.
    std::optional<Common::MiniGameID> cashSkinsSoldIn;
    std::function<void()> click;                // the mode's sound for a tap on a card, unless its cards play it
    std::vector<Common::CharacterType> hidden;  // skins that this mode's shop leaves out
    Vec2 windowSize{1640, 880};                 // units
    std::optional<Place> windowPlace;           // unless set, the middle of the screen
    bool dimsTheGame = true;                    // off where the player is to be seen beside the cards
    /// The recipe builds only the window and leaves the cards to `SkinShop::AddLaterCards`, for a shop that is made
    /// ahead of its opening and filled a few cards a frame. Opening it adds whatever is left at once.
    bool cardsLater = false;
};

using AddSkinCard = SkinCard& (*)(Object& card, Common::CharacterType skin);

void DressSkinShop(SkinShop& shop, const SkinShopSettings& settings, AddSkinCard addCard);

/// The shop, hidden, with a `Card` for every skin that shops may show.
template <std::derived_from<SkinShop> Shop, std::derived_from<SkinCard> Card>
Template<Shop> SkinShopTemplate(SkinShopSettings settings) {
    return {"SkinShop", [settings](Object& root) -> Shop& {
                auto& shop = Common::MakePopUp<Shop>(root, settings.sortingOrder);
                DressSkinShop(shop, settings, [](Object& card, Common::CharacterType skin) -> SkinCard& {
                    return card.Add<Card>(skin);
                });
                return shop;
            }};
}

}  // namespace Shared
