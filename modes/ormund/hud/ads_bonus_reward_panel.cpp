#include "modes/ormund/hud/ads_bonus_reward_panel.h"

#include "engine/scene/scene.h"

namespace Ormund {

void AdsBonusRewardPanel::ResetShowInter() {
    if (const auto panel = Scenes::Find<AdsBonusRewardPanel>(Inactive::Include)) panel->StartCooldown();
}

}  // namespace Ormund
