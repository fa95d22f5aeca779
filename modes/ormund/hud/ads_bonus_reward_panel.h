#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/ad_break/ad_break_panel.h"

namespace Ormund {

/// The break before an interstitial, which an ad-free player never meets; a reward only starts its wait again.
class AdsBonusRewardPanel : public Shared::AdBreakPanel {
public:
    static void ResetShowInter();

private:
    // Were it ever shown, it would stand before the player's front, like the other panels over play.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Ormund
