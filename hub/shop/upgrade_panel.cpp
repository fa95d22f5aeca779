/*
 * Shows the video progress of one item and turns the panel's buttons into events. Opening stores
 * the reward type and row, and both buttons send them back, so the panel itself neither counts nor
 * unlocks. The outcome returns as a refresh event, which redraws it, or a close event.
 */
#include "hub/shop/upgrade_panel.h"

#include "hub/sound/audio_manager.h"
#include "services/services.h"

namespace Common {

void CommonUpgradeBasePanel::OnWake() {
    Listen(this, &CommonUpgradeBasePanel::Open);
    // A finished unlock opens as 1 of 1, so the claim button shows at once.
    Listen(this,
           [this](const ItemUnlockedSuccessEvent& item) { Open({item.RewardType, item.ItemData, item.Icon, 1, 1}); });
    Listen(this, [this](const RefreshUpgradeUIPanelEvent& now) { UpdateUIState(now.WatchedAds, now.TotalAds); });
    Listen<CloseUpgradeUIPanelEvent>(this, &CommonUpgradeBasePanel::Close);
}

void CommonUpgradeBasePanel::Open(const FinishWatchingAd& progress) {
    AudioManager::Instance()->PlayCommon(CommonSoundType::Rebirth);
    ShowProgress(progress);
}

void VideoProgressPanel::ShowProgress(const FinishWatchingAd& progress) {
    currentRewardType = progress.RewardType;
    currentItemData = progress.ItemData;
    itemIcon->SetSprite(progress.Icon);
    itemIcon->SetEnabled(static_cast<bool>(progress.Icon));
    UpdateUIState(progress.Watched, progress.Total);
    Show();
}

void VideoProgressPanel::UpdateUIState(int watched, int total) {
    // A total below 1 leaves no range to measure against. For 1 of 3 the ratio is 0.333, which the
    // cast below cuts to 33%.
    const float ratio = total < 1 ? 0 : InverseLerp(0, total, watched);
    fill->SetFill(ratio);
    fillPercent->SetText(fmt::format("{}%", static_cast<int>(ratio * 100)));

    const bool done = watched >= total;
    congratsText->object().SetActive(done);
    claimButton->SetActive(done);
    videoText->object().SetActive(!done);
    adButton->SetActive(!done);
    if (done) return congratsText->SetText("物品已解锁！");
    videoText->SetText(fmt::format("再观看 {} 个广告以解锁！", total - watched));
    adText->SetText(fmt::format("观看 ({}/{})", watched, total));
}

void CommonUpgradeBasePanel::OnClickWatchAd() {
    // The tap itself counts nothing: the event goes out from the callback handed to
    // `ShowRewarded`.
    ShowRewarded(fmt::format("shop_buy_{}", currentRewardType),
                 {this, [this] { Raise(AdWatchedSuccessEvent{currentRewardType, currentItemData}); }});
    AudioManager::Instance()->PlayCommon(CommonSoundType::Rebirth);
}

void CommonUpgradeBasePanel::OnClickClaim() {
    // The panel stays open here and hides when `CloseUpgradeUIPanelEvent` arrives.
    Raise(RequestClaimRewardEvent{currentRewardType, currentItemData});
    PlayClick();
}

void CommonUpgradeBasePanel::Close() {
    Hide();
    PlayClick();
}

}  // namespace Common
