/*
 * Each late update stretches a two-point line from the player to the target and poses the arrow
 * head along it; the start prepares both, with the head inactive.
 */
#include "modes/shared/guide/arrow_to_target.h"

#include "art/effects/effects.h"
#include "engine/render/line_renderer.h"

namespace Common {

void ArrowToTarget::OnStart() {
    if (!line) line = object().Find<LineRenderer>();
    if (line) line->points.assign(2, Vec3{});
    if (!arrowHead && arrowHeadPrefab)
        arrowHead = arrowHeadPrefab.Instantiate({.parent = transform(), .active = false});
}

void ArrowToTarget::OnLateUpdate() {
    const bool shown = player && target;
    if (line) line->SetEnabled(shown);
    // Both are switched before the early return, so losing either end hides the line and head
    // instead of leaving them at their last position.
    if (arrowHead) arrowHead->SetActive(shown);
    if (!shown) return;
    const Vec3 from = player->position() + Axis::Up * Height;
    const Vec3 to = target->position() + Axis::Up * Height;
    if (line) {
        line->points = {from, to};
        line->EditMaterial().textureScale = {Distance(from, to) * Art::GuideArrowsPerMetre, 1};
    }
    // A head has no way to face while the ends meet.
    if (arrowHead && LengthSquared(to - from) > 1e-6f)
        arrowHead->SetPose(Lerp(from, to, HeadAt), LookRotation(to - from));
}

}  // namespace Common
