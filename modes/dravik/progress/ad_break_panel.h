#pragma once

#include "modes/shared/ad_break/ad_break_panel.h"

namespace Dravik {

class AdbreakPanel : public Shared::AdBreakPanel {};

}  // namespace Dravik
