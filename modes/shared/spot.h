#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// A place on the ground, and the way that the front of what stands there faces.
struct Spot {
    Vec3 position;
    float yaw = 0;
};

}  // namespace Shared
