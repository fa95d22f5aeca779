/*
 * Counts a watched video towards an item, and equips the item when the player claims it. Both
 * handlers turn the event's type and row into a `SharedItem`, change the profile, save it and then
 * raise the event that the panel answers to. Both stand aside while a mode's gameplay handler is
 * active.
 */
#include "hub/shop/upgrade_controller.h"

#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/profile/shared_item.h"

namespace Common {
namespace {

bool IsHubItem(RewardType type) {
    return type == RewardType::Skin || type == RewardType::Slap || type == RewardType::Coil;
}

void Claim(CharacterType skin) {
    SkinProfile().SetUnlockSkin(skin);
    SkinProfile().SetChoosedSkin(skin);
    HubUI().slectModePanel->OnSkinSelected(skin);
    Raise(RefreshSkinShopEvent{});
}

void Claim(SlapType slap) {
    EquipProfile().UseChange(slap);
}

/// A claim is not held to the limit of three.
void Claim(CoilType coil) {
    // A coil claimed twice must not be listed twice.
    if (!EquipProfile().IsCoilEquipped(coil)) EquipProfile().equippedCoils.push_back(coil);
}

}  // namespace

void CommonUpgradeController::OnWake() {
    Listen(this, &CommonUpgradeController::OnAdWatched);
    Listen(this, &CommonUpgradeController::OnRequestClaim);
}

void CommonUpgradeController::OnAdWatched(const AdWatchedSuccessEvent& event) {
    if (RewardSystemStatus::Current().IsGameplayHandlerActive || event.IsHandled) return;
    const auto item = SharedItem::Of(event.RewardType, event.ItemData);
    // A hub type whose row yields no item is dropped before anything is counted or saved.
    if (!item && IsHubItem(event.RewardType)) return;

    const int watched = item ? item->CountVideo() : 0;
    const int needed = item ? item->videosNeeded() : 1;
    // At 2 of 3 the item stays locked and the panel gets the new count; at 3 of 3 it is unlocked
    // here, but equipped only by the claim.
    if (item && watched >= needed) item->Unlock();
    if (event.RewardType == RewardType::Slap) Raise(RefreshSlapShopEvent{});
    if (event.RewardType == RewardType::Coil) Raise(RefreshCoilShopEvent{});
    SharedProfile().Save();
    Raise(RefreshUpgradeUIPanelEvent{watched, needed, watched >= needed});
    Raise(RefreshSkinShopEvent{});
}

void CommonUpgradeController::OnRequestClaim(const RequestClaimRewardEvent& event) {
    if (RewardSystemStatus::Current().IsGameplayHandlerActive) return;
    const auto item = SharedItem::Of(event.RewardType, event.ItemData);
    if (!item && IsHubItem(event.RewardType)) return;

    // The kind of type held in the variant picks the `Claim` overload. A reward that is no hub
    // item equips nothing, yet still closes the panel.
    if (item) std::visit([](auto type) { Claim(type); }, item->type());
    SharedProfile().Save();
    Raise(CloseUpgradeUIPanelEvent{});
}

}  // namespace Common
