#pragma once

#include "modes/shared/ad_break/ad_break_panel.h"

namespace Quarrow {

/// The break that would count down to an interstitial between courses; it keeps still for an ad-free player.
class AdbrekPanel : public Shared::AdBreakPanel {};

}  // namespace Quarrow
