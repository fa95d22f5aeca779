#pragma once

#include "hub/events.h"

namespace Common {

/// Counts the videos of the video-progress panel and answers its claim, unless a mode's own handler is active.
class CommonUpgradeController : public Component {
private:
    void OnWake() override;
    void OnAdWatched(const AdWatchedSuccessEvent& event);
    void OnRequestClaim(const RequestClaimRewardEvent& event);
};

}  // namespace Common
