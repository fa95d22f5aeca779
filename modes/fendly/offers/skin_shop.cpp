/*
 * Lets the player wear an owned skin or earn one with videos. Both ways end in SelectSkin, which
 * equips, refreshes the cards and respawns the player.
 */
#include "modes/fendly/offers/skin_shop.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/offers/map_offers.h"

namespace Fendly {

void fySkinShopItem::OnOwnedTap() {
    SelectSkin();
    Raise(SelectCharacterEvent{type});
    Ui().skinPanel->RefreshUI();
}

std::string fySkinShopItem::Placement() const {
    return fmt::format("{}buy_skin_With_ad{}", MiniGameID::Fendly, type);
}

void fySkinShopItem::OnWatchVideoSuccess() {
    Ui().RestartAdBreak();
    // Until the last video is counted, only this card's own display changes.
    if (!Shared::CountVideoAndAnnounce(item())) return SetInfo();
    SelectSkin();
    Controller().skinMapManager->RemoveSkinIfActive(type);
    Controller().Run(Controller().UniSetOutfit());
}

void fySkinShopItem::SelectSkin() {
    Shared::UnlockAndEquip(item());
    // Refreshes without sorting, so a skin just won by video keeps its place until the next
    // RefreshUI.
    Ui().skinPanel->RefreshCards();
    Controller().RespawnPlayer();
}

void fySkinShopPanel::SetInfo() {
    Show();
    RefreshUI();
}

void fySkinShopPanel::RefreshUI() {
    RefreshCards();
    // Stable, so each group keeps its order: A, B (owned), C, D (owned) becomes B, D, A, C.
    std::ranges::stable_partition(skinItems, [](const auto& card) { return Shared::IsOwned(card->item()); });
    for (int index = 0; const auto& card : skinItems) card->object().SetSiblingIndex(index++);
}

void fySkinShopPanel::Close() {
    Hide();
    Hud().SetInfo();
    PlaySound(FendlySoundType::SFX_Button);
}

}  // namespace Fendly
