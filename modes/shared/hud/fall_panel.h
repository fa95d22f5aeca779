#pragma once

#include "core/ui/ui_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/place.h"
#include "engine/ui/text.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The panel that a fall opens: a red strip across the top with ten seconds counting down, over what the mode offers
/// for coming back. Each mode says what the end of the countdown brings.
class FallPanel : public BaseUI {
public:
    static constexpr float CountdownTime = 10;  // seconds

    Ref<Text> cooldown;
    float time = CountdownTime;
    bool isCounting = false;
    bool canSpawn = false;

protected:
    /// One frame of the countdown, while it runs: the time drops and the strip shows what is left. True once the time
    /// has run out, from the frame after it reached zero; the counting goes on until the mode stops it.
    bool CountDown();
};

/// What a fall strip holds below its count-down.
struct FallStripParts {
    Object& plate;
    Text& outcome;   // says what the end of the countdown brings
    Button& revive;  // a video button, pressed by Enter too; the mode says what it does
};

/// The strip of a fall panel, with no backdrop, so that the fallen player is still seen beneath it. Its count-down is
/// written from the left, so that the words stand still while the digits run. Below it, the line `outcome` (a mode
/// that words it as the countdown goes may leave it empty) and the revive button, at `revive` on the strip.
FallStripParts AddFallStrip(FallPanel& panel, std::string_view outcome, const Place& revive);

}  // namespace Shared
