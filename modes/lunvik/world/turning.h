#pragma once

#include "modes/lunvik/lunvik.h"

/// Facing on the horizontal plane: toward a point, away from it, or a few degrees toward it each frame.
namespace Lunvik::TransformExtensions {

/// Nothing without a target, or for one straight above or below.
void LookAtFlat(Transform& self, const Transform* target);
void LookAtFlat2(Transform& self, const Transform* target);

/// At most `rotateSpeed` degrees a second.
void LookAtSmoothFlat(Transform& from, const Transform& to, float rotateSpeed);

}  // namespace Lunvik::TransformExtensions
