/*
 * Runs the skin shop: a tap on an owned skin wears it, and videos earn the others. Both ways end
 * in the same selection step, which saves the choice, redraws the shop and dresses the player.
 * Opening hides the in-game panel and closing brings it back, so the two calls must stay paired.
 */
#include "modes/glastor/offers/skin_shop.h"

#include "engine/render/paint_ahead.h"
#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/preview.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Glastor {

void Glas_SkinItem::OnOwnedTap() {
    SelectSkin();
}

void Glas_SkinItem::SelectSkin() {
    SkinProfile().SetChoosedSkin(type);
    SharedProfile().Save();
    // Asks only for a shop that already exists, so that choosing a skin doesn't make one. The
    // choice is stored first because the refresh reads it for the preview.
    if (const auto shop = Ui().shopSkinPanel.IfMade()) shop->RefreshUI();
    ApplyEquipped(item());
}

std::string Glas_SkinItem::Placement() const {
    return fmt::format("{}buy_skin_With_ad{}", CurrentModeName(), type);
}

void Glas_SkinItem::OnWatchVideoSuccess() {
    if (Shared::CountVideoAndAnnounce(item())) {
        // The unlock comes before the selection, so the redrawn cards and the saved profile
        // already hold the skin as owned.
        Shared::UnlockAndEquip(item());
        SelectSkin();
        TrackingManager::TrackEvent("buy_vid_skin", "result", fmt::format("success_{}", type));
    } else {
        // The skin is still unearned, so this card alone is redrawn with its new count.
        SetInfo();
    }
    TrackShowReward();
}

void Glas_ShopSkinPanel::SetInfo() {
    Show();
    RefreshUI();
    if (Ui().InGamePanel) Ui().InGamePanel->Hide();
}

void Glas_ShopSkinPanel::RefreshUI() {
    RefreshCards();
    if (preview) preview->Show(EnumName(SkinProfile().GetChoosedSkin()));
}

void Glas_ShopSkinPanel::PaintAhead() {
    for (const auto& card : skinItems) Engine::PaintAhead(card->item().icon());
    if (!preview) return;
    // The preview must hold the worn skin before it is painted, or the wrong picture would be
    // prepared.
    preview->Show(EnumName(SkinProfile().GetChoosedSkin()));
    preview->PaintAhead();
}

void Glas_ShopSkinPanel::Close() {
    Hide();
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    if (Ui().InGamePanel) Ui().InGamePanel->Show();
}

}  // namespace Glastor
