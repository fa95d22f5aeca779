#pragma once

#include "engine/async/tween.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The panel that would count down to an interstitial. Every player is free of those, so no break is ever scheduled
/// and it stays hidden.
class AdBreakPanel : public BaseUI {
public:
    /// Starts the wait for the next break over, which for an ad-free player only calls off a pending one.
    void StartCooldown() { pendingBreak.Kill(); }

    void OnOutAnimationStart() override { StartCooldown(); }

private:
    void OnStart() override { StartCooldown(); }

    Tween pendingBreak;
};

}  // namespace Shared
