/*
 * Reports advertising events under the name of the mode that the loading panel holds, so the hub's
 * UI must exist before any call.
 */
#include "hub/analytics.h"

#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/services.h"

namespace Common {

std::string CurrentModeName() {
    return EnumName(HubUI().commonLoadingPanel->miniGame);
}

void TrackShowReward() {
    TrackingManager::TrackEvent(TrackingEvent::SHOW_REWARD, TrackingParamater::MODE, CurrentModeName());
}

void OfferInterstitial(const std::string& placement) {
    // A refusal here skips the request and its event together.
    if (!CommonLoadingPanel::CheckShowInterToHome()) return;
    AdManager::Instance()->Show(AdsType::Interstitial, nullptr, placement);
    TrackingManager::TrackEvent(TrackingEvent::SHOW_INTERSTITIAL, TrackingParamater::MODE, CurrentModeName());
}

}  // namespace Common
