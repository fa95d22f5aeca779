#pragma once

#include "engine/physics/collider.h"
#include "modes/shared/shared.h"

namespace Shared {

/// The trigger around a rival's body, standing on its feet, that slaps and the player's touch find it by.
inline Collider& AddBodyTrigger(Object& rival) {
    constexpr float Radius = 0.5f, Height = 2;  // metres
    return rival.Add<CapsuleCollider>(Radius, Height, Vec3{0, Height / 2, 0}).SetTrigger();
}

}  // namespace Shared
