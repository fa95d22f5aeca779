#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/ad_break/ad_break_panel.h"

namespace Ormund {

/// The break before an interstitial, which an ad-free player never meets; a reward only starts its wait again.
class AdsBonusRewardPanel : public Shared::AdBreakPanel {
public:
    static void ResetShowInter();
};

}  // namespace Ormund
