#pragma once

#include <cstdint>

#include "modes/pavrel/pavrel.h"

namespace Pavrel {

/// After every change of the cash.
struct CashEvent {
    std::int64_t Cash = 0;  // the balance after the change, as far as 64 bits can show it
};

/// After a rebirth has been paid.
struct RebirthEvent {
    int NewRebirthLevel = 0;
};

}  // namespace Pavrel
