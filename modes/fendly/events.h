#pragma once

#include "modes/fendly/fendly.h"

namespace Fendly {

class FyZibbit;

/// Money was collected, or that of a sale has arrived. Listeners read the profile.
struct CashEvent {};

/// The cash, or a total for the boards, has changed.
struct UpdateProfileEvent {
    float TotalSpeed = 0;
    double TotalCash = 0;
};

struct SpeedEvent {
    int Speed = 0;
};

struct SpeedLevelChangedEvent {};

struct RebirthEvent {
    int NewRebirthLevel = 0;
};

struct NewZibbitUnlockedEvent {};

struct ZibBitPickedUpEvent {
    Ref<FyZibbit> ZibBitObj;
};

struct ZibBitExpiredEvent {
    Ref<FyZibbit> ZibBitObj;
};

}  // namespace Fendly
