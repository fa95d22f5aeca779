#pragma once

#include <string>

#include "hub/enums.h"
#include "hub/tracking_names.h"

namespace Common {

/// The mode that was entered last, as the parameter "mode" spells it.
std::string CurrentModeName();

/// Reports "show_reward" for the current mode. It follows the request for a video, however that ends.
void TrackShowReward();

/// When the configuration asks for one: requests an interstitial and reports it, suppressed or not.
void OfferInterstitial(const std::string& placement);

}  // namespace Common
