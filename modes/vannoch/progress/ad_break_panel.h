#pragma once

#include "modes/shared/ad_break/countdown_break.h"

namespace Vannoch {

/// The mode has no breaks: the panel never shows.
class Vh_AdbreakPanel : public Shared::CountdownBreak {
public:
    Vh_AdbreakPanel() { armsBreaks = false; }
};

}  // namespace Vannoch
