/*
 * Carries a video watched at a map pad through to the item in the player's hands. Each kind of pad
 * counts the video first, then reports and announces it in its own order, and tries the unlock
 * after the announcement. The unlock equips the item, applies it to the player and switches the
 * pad off. The shops and the reward handler use the same applying function, so a won item takes
 * effect alike wherever it was earned.
 */
#include "modes/glastor/offers/rewards_on_map.h"

#include "engine/platform/store.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Glastor {

void ApplyEquipped(const SharedItem& item) {
    const auto player = ThePlayer();
    // With no player in the scene there is nothing to dress, and whatever the profile holds is
    // left as it is.
    if (!player) return;
    if (item.rewardType() == RewardType::Coil) player->coilController->ApplyCoilBuffs();
    if (const auto* skin = std::get_if<CharacterType>(&item.type())) {
        // The weapon comes out of the old skin's hand before that skin goes back to its pool.
        if (player->PlayerWeapon) player->PlayerWeapon->ClearCurrentWeapon();
        player->ChangeSkin(*skin);
        // The weapon was cleared above, so it has to be loaded again for the new skin.
        player->LoadCurrentWeapon();
    }
    if (item.rewardType() == RewardType::Slap) player->LoadCurrentWeapon();
}

int RewardOnMap::CountVideo() {
    const int watched = item.CountVideo();
    // Flushed before anything is announced or unlocked, so the count is written out first.
    Store::Flush();
    SetInfo();
    return watched;
}

void RewardOnMap::Announce(int watched) const {
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, item.videosNeeded()});
}

void RewardOnMap::UnlockIfDone(int watched) {
    // With three videos needed, a count of 2 stops here and a count of 3, or more, goes on to the
    // unlock.
    if (watched < item.videosNeeded()) return;
    Shared::UnlockAndEquip(item);
    ApplyEquipped(item);
    // The item row heard of the video before the item was unlocked; it shows it owned and worn now.
    if (item.rewardType() != RewardType::Skin) {
        if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->RefreshItemBar();
    }
    // Coils and slaps send an event of their own here; a skin pad keeps the empty base version and
    // sends none.
    Report();
    object().SetActive(false);
}

// Order for a coil: the watch event, the announcement, the unlock, and the reward tracking last.
void CoilRewardOnMap::OnWatchVideoSuccess() {
    const int watched = CountVideo();
    TrackingManager::TrackEvent(TrackingEvent::WATCH_VIDEO, TrackingParamater::MODE, CurrentModeName(),
                                TrackingParamater::TYPE, item.name());
    Announce(watched);
    UnlockIfDone(watched);
    TrackShowReward();
}

// A slap tracks the reward before the announcement and the unlock, unlike the other two kinds.
void SlapRewardOnMap::OnWatchVideoSuccess() {
    const int watched = CountVideo();
    Shared::TrackItem(TrackingEvent::WATCH_VIDEO, item);
    TrackShowReward();
    Announce(watched);
    UnlockIfDone(watched);
}

// A skin sends no watch event from here and tracks the reward last, after the unlock.
void SkinOnMapController::OnWatchVideoSuccess() {
    const int watched = CountVideo();
    Announce(watched);
    UnlockIfDone(watched);
    TrackShowReward();
}

void CoilRewardOnMap::Report() const {
    TrackingManager::TrackEvent("item_unlocked_coil", "coil_id", item.name());
}

void SlapRewardOnMap::Report() const {
    TrackingManager::TrackEvent("item_unlocked_slap", "slap_id", item.name());
}

}  // namespace Glastor

namespace Common {

// Does for a claimed item what UnlockIfDone does for a pad's, except that the item bar is
// refreshed for skins too.
void Glas_RewardHandler::OnClaimed(const SharedItem& item) {
    Glastor::ApplyEquipped(item);
    // A claimed coil is worn now, and the item row must say so.
    if (const auto ui = Glastor::UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->RefreshItemBar();
}

}  // namespace Common
