/*
 * Carries out what a tap or a watched video does to a skin, and keeps the shop, the map and the
 * runner in step with it. An owned skin is toggled and saved; a video is counted first and may
 * then lead to UnlockItem. Both roads end in a respawned player.
 */
#include "modes/pavrel/offers/skin_shop.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/tracking_names.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/hud/progress_ui.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/offers/reward_handler.h"
#include "modes/shared/offers/item_rewards.h"

namespace Pavrel {

void SkinItem::OnOwnedTap() {
    SkinProfile().ToggleEquipSkin(type);
    SharedProfile().Save();
    Ui().shopSkinPanel->RefreshUI();
    if (const auto progress = Ui().progressUI) progress->RefreshPlayerAvatar();
    Level().RespawnPlayerOnly(false);
}

std::string SkinItem::Placement() const {
    return fmt::format("{}buy_skin_With_ad{}", EnumName(MiniGameID::Pavrel), type);
}

void SkinItem::OnWatchVideoSuccess() {
    // False means that the skin is not yet paid for: the card is redrawn and nothing is unlocked.
    if (!Shared::CountVideoAndAnnounce(item())) return SetInfo();
    UnlockItem();
}

void SkinItem::UnlockItem() {
    Shared::UnlockAndEquip(item());
    if (const auto skins = Level().skinMapManager) skins->RemoveSkinIfActive(type);
    Ui().shopSkinPanel->RefreshUI();
    // Respawns the player, so it has to follow UnlockAndEquip.
    ApplyEquipped(item());
}

// Skins cost videos, not cash: no counter stands over the shop, and it closes without a click.
void ShopSkinPanel::SetInfo() {
    Show();
    RefreshUI();
    Hud().Hide();
}

void ShopSkinPanel::Close() {
    Hide();
    Hud().SetInfo();
}

}  // namespace Pavrel
