/*
 * Puts a chosen skin on the player and keeps the shop's cards in step with it. A tap, or the video
 * that completes the price, ends in SelectSkin or DeselectSkin. Both write the skin to the two
 * profiles and save before they redraw the shop and respawn the player, so that whatever reads the
 * profiles afterwards finds the new skin.
 */
#include "modes/quarrow/hud/skin_shop_panel.h"

#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/hud/ingame_panel.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/shared/offers/item_rewards.h"

namespace Quarrow {

std::string SkinItem::Placement() const {
    return fmt::format("Ad_buy_skin_escape_{}", type);
}

namespace {

void Click() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayCommon(CommonSoundType::ButtonClick);
}

}  // namespace

void SkinItem::OnOwnedTap() {
    // The button on show decides which way the tap goes, so it has to be kept in step with the
    // skin that is worn.
    btnSelected && btnSelected->activeSelf() ? DeselectSkin() : SelectSkin();
    Click();
}

void SkinItem::OnBuyWithVideo() {
    SkinCard::OnBuyWithVideo();
    Click();
}

void SkinItem::SelectSkin() {
    SharedProfile().SetCharacterType(type);
    SkinProfile().SetChoosedSkin(type);
    SharedProfile().Save();
    if (const auto ui = UIMainManager::Instance(); ui && ui->shopSkinPanel) ui->shopSkinPanel->RefreshUI();
    if (const auto controller = GameController::Instance()) controller->RespawnPlayer(false);
}

void SkinItem::DeselectSkin() {
    // With nothing saved the value reads as 0 and gives Default; only 1 gives GirlDefault.
    const CharacterType fallback =
        Store::GetInt("SavedGender", 0) == 1 ? CharacterType::GirlDefault : CharacterType::Default;
    SharedProfile().SetCharacterType(fallback);
    SkinProfile().SetChoosedSkin(fallback);
    SharedProfile().Save();
    if (const auto ui = UIMainManager::Instance(); ui && ui->shopSkinPanel) ui->shopSkinPanel->RefreshUI();
    if (const auto controller = GameController::Instance()) controller->RespawnPlayer(false);
}

void SkinItem::OnWatchVideoSuccess() {
    // While videos are still owed only this card is redrawn; the one that completes the count
    // unlocks the skin and wears it at once.
    if (Shared::CountVideoAndAnnounce(item())) {
        item().Unlock();
        SharedProfile().Save();
        SelectSkin();
        return;
    }
    SetInfo();
}

void ShopSkinPanel::OpenPanel() {
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
    Show();
    RefreshUI();
}

void ShopSkinPanel::ClosePanel() {
    Hide();
    if (const auto hud = TheHud()) hud->Show();
}

void ShopSkinPanel::RefreshUI() {
    RefreshCards();
    // The table's skins sold for cash elsewhere are worn here for nothing.
    for (const auto& card : skinItems) {
        const SharedItem skin = card->item();
        // Owned skins and those behind videos keep what RefreshCards drew.
        if (Shared::IsOwned(skin) || skin.buyType() == BuyType::Video) continue;
        card->DisableAllButtons();
        if (card->sellerNote) card->sellerNote->SetActive(false);
        (skin.IsEquipped() ? card->btnSelected : card->btnSelect)->SetActive(true);
    }
}

}  // namespace Quarrow
