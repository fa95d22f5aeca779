/*
 * Draws a guide line between two bodies, with an arrowhead on it, and hides both whenever the
 * player or the target is unset.
 */
#include "modes/lunvik/world/effects/arrow_to_target.h"

#include "art/effects/effects.h"
#include "engine/render/line_renderer.h"

namespace Lunvik {

void ArrowToTarget::OnStart() {
    if (line) line->points.assign(2, Vec3{});
    if (!arrowHead && arrowHeadPrefab) arrowHead = arrowHeadPrefab.Instantiate({.parent = transform()});
}

void ArrowToTarget::OnLateUpdate() {
    const bool shown = player && target;
    if (line) line->SetEnabled(shown);
    if (arrowHead) arrowHead->SetActive(shown);
    if (!shown) return;
    const Vec3 from = player->position() + Axis::Up * Height;
    const Vec3 to = target->position() + Axis::Up * Height;
    if (line) {
        line->points = {from, to};
        // The repeat count grows with the length, so the arrows keep their size instead of
        // stretching.
        line->EditMaterial().textureScale = {Distance(from, to) * Art::GuideArrowsPerMetre, 1};
    }
    // Two points within a millimetre give no direction to turn to, so the head keeps its last
    // pose.
    if (arrowHead && LengthSquared(to - from) > 1e-6f) {
        arrowHead->SetPosition(from + (to - from) * HeadAt);
        arrowHead->SetRotation(LookRotation(to - from));
    }
}

}  // namespace Lunvik
