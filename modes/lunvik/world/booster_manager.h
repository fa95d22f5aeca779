#pragma once

#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// The timed boosters: the doubled gold rate, held from the start of the stay, and the freeze video, which slows the
/// rivals while its seconds run.
class BoosterManager : public Component {
public:
    void SetInfo();
    Task SetX2Gold();
    Task SetFreezeAI();

    /// The seconds shown as minutes and seconds, "01:15".
    static std::string Countdown(float seconds);

private:
    Task FreezeCountdown();
    void SetGoldRate();
    void SlowRivals(float factor);
};

}  // namespace Lunvik
