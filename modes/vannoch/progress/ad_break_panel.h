#pragma once

#include "modes/shared/ad_break/ad_break_panel.h"

namespace Vannoch {

class Vh_AdbreakPanel : public Shared::AdBreakPanel {};

}  // namespace Vannoch
