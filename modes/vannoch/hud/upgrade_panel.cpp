#include "modes/vannoch/hud/upgrade_panel.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "services/services.h"

namespace Vannoch {
namespace {

void Claim(CharacterType skin) {
    SkinProfile().SetUnlockSkin(skin);
    SkinProfile().SetChoosedSkin(skin);
    Level().RespawnPlayerOnly(false);
    Raise(RefreshSkinShopEvent{});
}

void Claim(SlapType slap) {
    EquipProfile().slapEquip = slap;
    Raise(EventHolder::EquipChangeWeaponEvent{});
}

void Claim(CoilType coil) {
    if (!EquipProfile().IsCoilEquipped(coil)) EquipProfile().equippedCoils.push_back(coil);
    if (Level().player) Level().player->coilController->ApplyCoilBuffs();
}

}  // namespace

void Vh_UpgradeBasePanel::OnShowProgress(const EventHolder::FinishWatchingAd& progress) {
    PlaySound(SoundType::ReBirth);
    ShowProgress(progress);
}

void Vh_UpgradeBasePanel::OnClickWatchAd() {
    ShowRewarded(fmt::format("shop_upgrade_{}", currentRewardType), {this, &Vh_UpgradeBasePanel::HandleAdSuccess});
    PlaySound(SoundType::buttonClick);
}

void Vh_UpgradeBasePanel::HandleAdSuccess() {
    if (const auto item = SharedItem::Of(currentRewardType, currentItemData)) {
        const int watched = item->CountVideo();
        if (watched >= item->videosNeeded()) item->Unlock();
        Raise(EventHolder::FinishWatchingAd{
            {currentRewardType, currentItemData, itemIcon->sprite(), watched, item->videosNeeded()}});
    }
    TrackShowReward();
}

void Vh_UpgradeBasePanel::OnClickClaim() {
    if (const auto item = SharedItem::Of(currentRewardType, currentItemData)) {
        std::visit([](auto type) { Claim(type); }, item->type());
    }
    SharedProfile().Save();
    Hud().RefreshItemBar();
    Close();
}

void Vh_UpgradeBasePanel::Close() {
    Hide();
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
