#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// Where a camera rig stands: its root in the world, its pivot's turn, and its camera's place in the pivot.
struct RigPose {
    Vec3 position{};
    Quat rotation{};
    Quat pivot{};
    Vec3 camera{};
};

/// The pose that the rig has now.
RigPose PoseOf(const Transform& root, const Transform& pivot, const Transform& camera);

/// Glides the rig from where it stands to `to` over `seconds`, a step each frame, and ends exactly there. Run it on
/// a component of the rig, which the three transforms outlive.
Task BlendRig(Transform& root, Transform& pivot, Transform& camera, RigPose to, float seconds);

}  // namespace Shared
