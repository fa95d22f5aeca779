/*
 * Redraws a two-point line from the player to the target on each late update, and empties it
 * without a target.
 */
#include "modes/shared/guide/guide_arrow.h"

namespace Shared {

void GuideArrow::SetTarget(Ref<Transform> newTarget) {
    target = newTarget;
    if (activeWithTarget) object().SetActive(static_cast<bool>(target));
}

void GuideArrow::OnStart() {
    // Brings the object's active state in line with a target assigned straight to the field.
    if (activeWithTarget) SetTarget(target);
}

void GuideArrow::UpdateLineTarget() {
    if (!target) return line->points.clear();
    const Vec3 start = (player ? *player : transform()).position() + startOffset;
    const Vec3 end = target->position() + endOffset;
    line->points = {start, end};
    line->EditMaterial().textureScale = {Distance(start, end) * deltaDistance, 1};
}

}  // namespace Shared
