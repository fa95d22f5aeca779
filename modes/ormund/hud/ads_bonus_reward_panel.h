#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/ad_break/countdown_break.h"

namespace Ormund {

/// The break before an interstitial, which the mode never has: the panel never shows, and a reward's restart of its
/// wait does nothing.
class AdsBonusRewardPanel : public Shared::CountdownBreak {
public:
    AdsBonusRewardPanel() { armsBreaks = false; }

    static void ResetShowInter();

private:
    // Were it ever shown, it would stand before the player's front, like the other panels over play.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Ormund
