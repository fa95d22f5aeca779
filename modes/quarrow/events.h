#pragma once

#include "modes/quarrow/quarrow.h"

namespace Quarrow {

/// The gold balance changed. The profile raises the one same object each time.
struct GoldEvent {
    float Gold = 0;

    GoldEvent() = default;
    explicit GoldEvent(int gold) : Gold(static_cast<float>(gold)) {}
};

/// A zibbit figure was picked up.
struct ZibbitCollectedEvent {};

}  // namespace Quarrow
