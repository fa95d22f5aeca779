/*
 * Restarts the shared break's wait after a reward, and pairs the shop's focus with the open and
 * close events as the panel animates in and out.
 */
#include "modes/ormund/hud/ads_bonus_reward_panel.h"

#include "engine/scene/scene.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/events.h"

namespace Ormund {

void AdsBonusRewardPanel::ResetShowInter() {
    // Inactive objects are searched too, because a hidden panel must still be found.
    if (const auto panel = Scenes::Find<AdsBonusRewardPanel>(Inactive::Include)) panel->StartCooldown();
}

void AdsBonusRewardPanel::OnInAnimationStart() {
    Raise(OpenInterAdsEvent{});
    Ui().FocusShop(true);
}

void AdsBonusRewardPanel::OnOutAnimationStart() {
    StartCooldown();
    Raise(CloseInterAdsEvent{});
    Ui().FocusShop(false);
}

}  // namespace Ormund
