/*
 * Takes a chest from shut to paid. Stepping into a free chest opens it directly; otherwise the
 * ring fills, its action shows a video, and the video's end opens the chest. Half a second later
 * the chest hides itself and reports onOpened. The panel then pays through Claim, whichever button
 * was used, and reports onClosed last.
 */
#include "modes/shared/chest/treasure_chest.h"

#include "engine/async/tweens.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

using namespace Engine;

void TreasureChestReward::SetupChest(int amount, bool video) {
    gold = amount;
    needsVideo = video;
    opening = false;
    if (lid) {
        // A lid tween still running would turn the lid open again after the reset.
        KillTweens(*lid);
        lid->SetLocalRotation({});
    }
    if (progressReward) {
        progressReward->object().SetActive(video);
        progressReward->ResetProcess();
    }
    // Shown last, so that a player already standing there meets the new gold and state.
    object().SetActive(true);
}

void TreasureChestReward::OnEnable() {
    if (progressReward)
        progressReward->action.Add(
            this, [this] { Orl::Ads::ShowRewarded(placement, {this, &TreasureChestReward::OnRewardComplete}); });
}

void TreasureChestReward::OnDisable() {
    // The chest is hidden and shown again for each round; without this, every showing would add
    // another handler and one full ring would ask for several videos.
    if (progressReward) progressReward->action.Remove(this);
}

void TreasureChestReward::OnTriggerEnter(Collider& other) {
    if (!isPlayer || !isPlayer(other) || opening) return;
    if (!needsVideo) return OpenChest();
    if (progressReward) progressReward->StartFillAsync();
}

void TreasureChestReward::OnTriggerExit(Collider& other) {
    if (!isPlayer || !isPlayer(other) || !progressReward || opening) return;
    if (keepsFilling && keepsFilling()) return;
    if (needsVideo) progressReward->object().SetActive(true);
    progressReward->StopFillAsync();
}

void TreasureChestReward::OnRewardComplete() {
    if (progressReward) progressReward->ResetProcess();
    OpenChest();
    onVideoWatched();
}

void TreasureChestReward::OpenChest() {
    if (opening) return;
    opening = true;
    if (lid) LocalRotateTo(*lid, Euler(-70, 0, 0), 0.4f).SetEase(Ease::OutBack);  // the lid swings up
    // The lid takes 0.4 seconds, so it has finished before the chest disappears. The opening flag
    // stays set until the next SetupChest, which keeps further touches from opening it twice.
    After(0.5f, [this] {
        object().SetActive(false);
        onOpened(*this);
    });
}

void TreasureChestPanel::Open(int amount) {
    gold = amount;
    claimed = false;
    if (textGold) textGold->SetText(fmt::format("{}", amount));
    Show();
}

void TreasureChestPanel::ClickClaimX1() {
    Claim(gold);
}

void TreasureChestPanel::ClickClaimX2() {
    if (claimed) return;
    // Checked again when the video ends, because the window may have paid meanwhile; then neither
    // the gold nor the video is reported. A chest of 50 pays 100 here.
    Orl::Ads::ShowRewarded(placement, {this, [this] {
                                           if (claimed) return;
                                           Claim(2 * gold);
                                           onVideoWatched();
                                       }});
}

void TreasureChestPanel::Claim(int amount) {
    // One chest pays once: a second tap, or a video that ends after the window closed, pays nothing.
    if (std::exchange(claimed, true)) return;
    // The flag is already set, so a listener that calls back into Claim is not paid again.
    onClaim(amount);
    Hide();
    onClosed();
}

}  // namespace Ormund
