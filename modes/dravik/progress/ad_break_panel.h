#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/ad_break/countdown_break.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dravik {

/// The break of the hunt: it counts down and asks for an interstitial, and pays nothing.
class AdbreakPanel : public Shared::CountdownBreak {
private:
    std::vector<int> Bonuses() const override;
    std::string BonusText(int) const override { return " "; }
};

}  // namespace Dravik
