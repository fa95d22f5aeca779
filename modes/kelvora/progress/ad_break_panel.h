#pragma once

#include "modes/shared/ad_break/ad_break_panel.h"

namespace Kelvora {

class AdbreakPanel : public Shared::AdBreakPanel {};

}  // namespace Kelvora
