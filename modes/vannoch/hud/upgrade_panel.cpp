#include "modes/vannoch/hud/upgrade_panel.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/offers/reward_handler.h"
#include "services/services.h"

namespace Vannoch {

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
        Shared::UnlockAndEquip(*item);
        ApplyEquipped(*item);
        if (item->rewardType() == RewardType::Slap) Raise(EventHolder::EquipChangeWeaponEvent{});
        if (item->rewardType() == RewardType::Skin) Raise(RefreshSkinShopEvent{});
    }
    Close();
}

void Vh_UpgradeBasePanel::Close() {
    Hide();
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
