#pragma once

#include "modes/shared/ad_break/countdown_break.h"

namespace Fendly {

/// Every video that is watched to its end restarts its timer. The mode has no rows of bonuses, so no break shows.
class fyAdbreakPanel : public Shared::CountdownBreak {};

}  // namespace Fendly
