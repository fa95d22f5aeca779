#pragma once

#include "modes/shared/ad_break/ad_break_panel.h"

namespace Fendly {

/// Every video that is watched to its end restarts its timer.
class fyAdbreakPanel : public Shared::AdBreakPanel {};

}  // namespace Fendly
