/*
 * Builds a skin shop's window and a card for each row of the character table that may be shown and
 * is not hidden by the mode. The making of a card is wrapped in a builder, which runs at once or
 * waits in the shop's laterCards, so both ways give the same card. The mode's own card class comes
 * in through addCard.
 */
#include "modes/shared/skin_shop/skin_shop_template.h"

#include "hub/content/kit.h"
#include "hub/game_manager.h"

namespace Shared {
using namespace Common;

namespace {

Object& AddSellerNote(const Theme::CardParts& card, MiniGameID seller) {
    const std::string text = "Sold in " + Hub().miniGameId[seller];
    return Theme::AddLabel(*card.root, "Seller", Place::BottomStrip(40, {14, 112}), text, 30, Hue::Yellow).object();
}

}  // namespace

void DressSkinShop(SkinShop& shop, const SkinShopSettings& settings, AddSkinCard addCard) {
    const auto window = Theme::AddWindow(shop.object(), "Skins", settings.windowSize, Hue::Orange, Icon("skin"));
    if (settings.windowPlace) Rect::Of(*window.frame).SetPlace(*settings.windowPlace);
    shop.UiElement().useBackground = settings.dimsTheGame;
    window.close->onClick.Add(&shop, &SkinShop::Close);
    Object& grid = Theme::AddGrid(*window.body, "SkinGrid", Place::Fill(), {232, 316}).content();

    for (const RawCharacterType& row : Hub().rawCharacterTypeData.rawCharacterTypes) {
        if (!row.ShowInShop || (std::ranges::find(settings.hidden, row.CharacterType) != std::end(settings.hidden)))
            continue;
        // The shop owns what is left for later, so the grid outlives it.
        const std::optional<MiniGameID> seller = row.BuyType == BuyType::Cash ? settings.cashSkinsSoldIn : std::nullopt;
        // Copies the seller, the click and the skin instead of referring to the settings or the
        // loop's locals: a queued builder runs after this function has returned.
        auto add = [&shop, &grid, addCard, seller, click = settings.click, skin = row.CharacterType] {
            const auto parts = AddShopCard(grid, {skin});
            SkinCard& card = addCard(*parts.root, skin);
            card.CharacterImage = parts.picture;
            // Set only for a cash skin in a mode that names another seller. SetInfo hides the note
            // once the skin can be worn, and skips a card that has none.
            if (seller) card.sellerNote = AddSellerNote(parts, *seller);
            Button& button = DressShopCard(parts, card);
            button.onClick.Add(&card, &SkinCard::OnBtnClick);
            if (click) button.onClick.Add(&card, click);
            // Puts the card within reach of RefreshCards, whose SetInfo picks the button or price
            // to show.
            shop.skinItems.push_back(card);
        };
        if (settings.cardsLater) {
            shop.laterCards.push_back(std::move(add));
        } else {
            add();
        }
    }
}

}  // namespace Shared
