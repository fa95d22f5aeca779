/*
 * Draws one coil or slap of the equipment bar and turns taps on it into equipping, taking off or a
 * rewarded video. A tap enters through OnClick, which asks IsOwned and then either changes the
 * equipment profile or starts an ad whose success comes back in OnVideoWatched. Ownership and
 * progress are not cached here: SetInfo reads the shop row and the profile afresh, so the profile
 * has to change before the bar is redrawn. The hook is the special case, since wearing it also
 * switches the camera, the movement and the cross-hair.
 */
#include "modes/quarrow/hud/equipment_item.h"

#include "engine/platform/store.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/tracking_names.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ingame_panel.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Quarrow {

std::string SpacedName(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cast is needed because isupper is undefined for a negative char. Each capital after
        // the first character gets a space, so "SpeedCoil" gives "Speed Coil" and "ABTest" would
        // give "A B Test".
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

void EquipmentItemTemplateUI::OnWake() {
    Listen<FinishWatchingAd>(this, &EquipmentItemTemplateUI::SetInfo);
    Listen<RefreshUpgradeUIPanelEvent>(this, &EquipmentItemTemplateUI::SetInfo);
    Listen<CloseUpgradeUIPanelEvent>(this, &EquipmentItemTemplateUI::SetInfo);
}

const RawQWCashShop* EquipmentItemTemplateUI::Row() const {
    const auto item = role == ItemRole::Coil ? CashShopItemOf(coilType) : CashShopItemOf(slapType);
    if (!item) {
        Log::Info("equipment item missing cash shop type mapping");
        return nullptr;
    }
    return GameManager::Instance() ? Game().TryGetCashShopItemData(*item) : nullptr;
}

bool EquipmentItemTemplateUI::IsOwned() const {
    const RawQWCashShop* row = Row();
    if (!row) return false;
    const bool unlocked = role == ItemRole::Coil ? EquipProfile().GetCoilUnlock(coilType)
                                                 : EquipProfile().IsSlapUnlocked(EffectiveSlap());
    // An item whose row is not sold by video counts as owned with no unlock in the profile.
    return unlocked || row->BuyType != BuyType::Video;
}

bool EquipmentItemTemplateUI::isSelected() const {
    return role == ItemRole::Slap ? EquipProfile().slapEquip == EffectiveSlap()
                                  : EquipProfile().IsCoilEquipped(coilType);
}

void EquipmentItemTemplateUI::SetInfo() {
    if (!slot) return;
    const RawQWCashShop* row = Row();
    const SharedItem item = role == ItemRole::Coil ? SharedItem{coilType} : SharedItem{EffectiveSlap()};
    // The label is the item's own name, spaced out: "Normal Slap", "Speed Coil", "Hook".
    slot->Show(item.icon(), SpacedName(item.name()));
    const bool owned = IsOwned();
    slot->ShowActive(owned && isSelected());
    // Without a row there is no video target to draw, so the counter goes even though the item is
    // not owned.
    if (owned || !row) {
        slot->HideVideos();
    } else {
        const int watched = role == ItemRole::Coil ? EquipProfile().GetCoilVideoWatchedCount(coilType)
                                                   : EquipProfile().GetSlapVideoWatchedCount(EffectiveSlap());
        slot->ShowVideos(watched, row->VidCount);
    }
}

void EquipmentItemTemplateUI::OnClick() {
    if (_isPurchasing) return;
    // An item without a shop row lands here too, and HandlePurchase then returns without doing
    // anything.
    if (!IsOwned()) return HandlePurchase();
    ExecuteEquipLogic();
    EquipProfile().Save();
    Store::Flush();
    // The whole bar is redrawn, since wearing one slap takes the mark off another.
    if (const auto hud = TheHud()) hud->RefreshItemBar();
}

void EquipmentItemTemplateUI::ExecuteEquipLogic() {
    if (role == ItemRole::Coil) {
        auto& coils = EquipProfile().equippedCoils;
        if (const auto found = std::ranges::find(coils, coilType); found != coils.end()) {
            coils.erase(found);
        } else {
            coils.push_back(coilType);
        }
        if (const auto player = ThePlayer()) player->OnEquipmentChanged();
        return;
    }
    const SlapType wanted = EffectiveSlap(), old = EquipProfile().slapEquip;
    // Slaps exclude one another, and tapping the worn one falls back to NormalSlap rather than to
    // None. The write comes before the event because the HUD's handler reads slapEquip back.
    EquipProfile().slapEquip = wanted == old ? SlapType::NormalSlap : wanted;
    Raise(EquipChangeWeaponEvent{});
    if (wanted == old) {
        if (old == SlapType::Hook) ApplyGrapplingHookState(false);
    } else if (wanted == SlapType::Hook || old == SlapType::Hook) {
        // NormalSlap to Hook passes true and Hook to another slap passes false; a swap between two
        // other slaps leaves camera and movement alone.
        ApplyGrapplingHookState(wanted == SlapType::Hook);
    }
}

void EquipmentItemTemplateUI::ApplyGrapplingHookState(bool on) {
    const auto player = ThePlayer();
    const auto controller = GameController::Instance();
    // Everything is checked before the first switch, so camera and movement change together or not
    // at all.
    if (!player || !player->Movement || !controller || !controller->cameraController) {
        return Log::Info("equipment item missing strafe refs");
    }
    controller->cameraController->SetCameraMode(on ? CameraMode::StrafeTarget : CameraMode::FollowTarget);
    player->Movement->SetMovementMode(on ? PlayerMovementMode::Strafe : PlayerMovementMode::Free);
    if (const auto hud = TheHud()) hud->UpdateCrossAimActive(on);
}

void EquipmentItemTemplateUI::HandlePurchase() {
    const RawQWCashShop* row = Row();
    if (!row) return;
    const std::string placement =
        role == ItemRole::Coil ? fmt::format("coil_{}", coilType) : fmt::format("slap_{}", EffectiveSlap());
    const auto ads = AdManager::Instance();
    if (!ads) return;
    // Set before the ad is asked for, so that either callback can clear it; until then OnClick
    // drops further taps.
    _isPurchasing = true;
    ads->ShowRewardedVideo({this, &EquipmentItemTemplateUI::OnVideoWatched}, {this, [this] { _isPurchasing = false; }},
                           placement);
}

void EquipmentItemTemplateUI::OnVideoWatched() {
    _isPurchasing = false;
    const RawQWCashShop* row = Row();
    if (!row) return;
    const SharedItem item = role == ItemRole::Coil ? SharedItem{coilType} : SharedItem{EffectiveSlap()};
    const int watched = item.CountVideo();
    Store::Flush();
    Shared::TrackItem(TrackingEvent::WATCH_VIDEO, item);
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, row->VidCount});
    // With a VidCount of 3, the first two videos only move the counter and the third unlocks and
    // equips the item.
    if (watched >= row->VidCount) {
        item.Unlock();
        if (role == ItemRole::Coil) {
            // OnClick erases a single entry, so a coil listed twice would stay worn after being
            // taken off.
            if (!EquipProfile().IsCoilEquipped(coilType)) EquipProfile().equippedCoils.push_back(coilType);
        } else {
            const SlapType old = EquipProfile().slapEquip;
            EquipProfile().slapEquip = EffectiveSlap();
            Raise(EquipChangeWeaponEvent{});
            if (old == SlapType::Hook || EffectiveSlap() == SlapType::Hook) {
                ApplyGrapplingHookState(EffectiveSlap() == SlapType::Hook);
            }
        }
        if (const auto player = ThePlayer()) player->OnEquipmentChanged();
        SharedProfile().Save();
        Shared::TrackItem(TrackingEvent::UNLOCK, item);
    }
    if (const auto hud = TheHud()) hud->RefreshItemBar();
}

}  // namespace Quarrow
