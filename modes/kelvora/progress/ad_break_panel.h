#pragma once

#include "modes/shared/ad_break/countdown_break.h"

namespace Kelvora {

/// The mode has no breaks: the panel never shows.
class AdbreakPanel : public Shared::CountdownBreak {
public:
    AdbreakPanel() { armsBreaks = false; }
};

}  // namespace Kelvora
