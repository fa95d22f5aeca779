/*
 * Sells one completed climb for rewarded videos. Each video watched adds one to a count in the
 * store, and the one that reaches REQUIRED_ADS starts Skip, which spends the count, raises the
 * saved total, sends the player to checkpoint 0 and opens the win panel. The count is read from
 * the store each time it is needed, so no member can go stale.
 */
#include "modes/kelvora/offers/finish_obby.h"

#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/purchase_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/hud/win_panel.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Kelvora {
namespace {

constexpr float ClosingTime = 0.3f;  // seconds

// The first row decides for the whole panel, so the table must hold at least one row.
bool IsSoldForVideos() {
    return Hub().rawFinishObbyData.rawFinishObbys.front().BuyType == BuyType::Video;
}

}  // namespace

void FinishObby::SetInfo() {
    tOld->SetText(std::to_string(Profile().Completed));
    tNew->SetText(std::to_string(Profile().Completed + 1));
    vidObj->SetActive(IsSoldForVideos() && GetWatchedAdsCount() < REQUIRED_ADS);
    vidTxt->SetText(Shared::VideoCountText(GetWatchedAdsCount(), REQUIRED_ADS));
}

void FinishObby::Open() {
    SetInfo();
    Show();
}

void FinishObby::OnClickVideo() {
    if (!IsSoldForVideos()) return;
    // With 0, 1 or 2 videos counted a click asks for another. A stored count of 3 goes straight to
    // Skip.
    if (GetWatchedAdsCount() < REQUIRED_ADS) return ShowRewarded("", {this, &FinishObby::OnVideoWatched});
    Run(Skip());
}

void FinishObby::OnVideoWatched() {
    AddWatchedAdsCount();
    SetInfo();
    if (GetWatchedAdsCount() >= REQUIRED_ADS) Run(Skip());
}

int FinishObby::GetWatchedAdsCount() {
    return Saved::Count(FINISH_OBBY_ADS_KEY);
}

void FinishObby::AddWatchedAdsCount() {
    // Flushed at once, so a video counts even if the player leaves before the next one.
    Store::SetInt(FINISH_OBBY_ADS_KEY, GetWatchedAdsCount() + 1);
    Store::Flush();
}

void FinishObby::ResetWatchedAdsCount() {
    Store::SetInt(FINISH_OBBY_ADS_KEY, 0);
    Store::Flush();
    SetInfo();
}

Task FinishObby::Skip() {
    // The videos are spent and the climb is counted in one save, so that leaving now loses neither.
    Store::SetInt(FINISH_OBBY_ADS_KEY, 0);
    ++Profile().Completed;
    Game().SaveProfile();
    Hide();
    co_await Seconds(ClosingTime);

    Ui().PurchasePanel->SetInfo(Game().kvSpriteCollection.iconFinishObby);
    Level().MovePlayerToCheckPoint(0);
    After(Level().timeDelaySpawnBot, [] { Level()._pThirdPersonController->EffectSpawn->Play(); });
    SetInfo();
    Ui().winPanel.Get();  // made now, and opened once it has started
    co_await NextFrame();
    Ui().winPanel->Open();
    // The total was raised above: a player who had 4 climbs sends 5.
    Raise(RebirthEvent{Profile().Completed});
}

}  // namespace Kelvora
