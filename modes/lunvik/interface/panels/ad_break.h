#pragma once

#include "modes/lunvik/lunvik.h"
#include "modes/shared/ad_break/ad_break_panel.h"

namespace Lunvik {

/// The break before an interstitial. Each video watched to its end starts its wait again.
class AdsBonusRewardPanel : public Shared::AdBreakPanel {
public:
    /// Also lets go of the stick, which the video held.
    void ResetShowInter();
};

/// How every rewarded video of the mode ends: the break's wait starts again, and "show_reward" is reported.
void RewardGranted();

/// "show_reward" with the mode's name, alone.
void ReportShowReward();

}  // namespace Lunvik
