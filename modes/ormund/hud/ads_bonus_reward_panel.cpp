#include "modes/ormund/hud/ads_bonus_reward_panel.h"

#include "engine/scene/scene.h"
#include "modes/ormund/hud/ui_manager.h"

namespace Ormund {

void AdsBonusRewardPanel::ResetShowInter() {
    if (const auto panel = Scenes::Find<AdsBonusRewardPanel>(Inactive::Include)) panel->StartCooldown();
}

void AdsBonusRewardPanel::OnInAnimationStart() {
    Ui().FocusShop(true);
}

void AdsBonusRewardPanel::OnOutAnimationStart() {
    Shared::AdBreakPanel::OnOutAnimationStart();
    Ui().FocusShop(false);
}

}  // namespace Ormund
