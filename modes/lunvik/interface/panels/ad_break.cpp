#include "modes/lunvik/interface/panels/ad_break.h"

#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"

namespace Lunvik {

void AdsBonusRewardPanel::ResetShowInter() {
    StartCooldown();
    if (const auto ui = UIMainManager::Instance()) ui->joystick->Reset();
}

void ReportShowReward() {
    // The hub's loading panel names the mode; the mode's scene on its own has no hub to ask.
    if (Common::CommonUIManager::Instance()) TrackShowReward();
}

void RewardGranted() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
    ReportShowReward();
}

}  // namespace Lunvik
