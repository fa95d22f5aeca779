#include "modes/lunvik/interface/panels/ad_break.h"

#include "hub/analytics.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"

namespace Lunvik {

void AdsBonusRewardPanel::ResetShowInter() {
    StartCooldown();
    if (const auto ui = UIMainManager::Instance()) ui->joystick->Reset();
}

void RewardGranted() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
    TrackShowReward();
}

}  // namespace Lunvik
