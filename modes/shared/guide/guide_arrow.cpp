#include "modes/shared/guide/guide_arrow.h"

namespace Shared {

void GuideArrow::UpdateLineTarget() {
    if (!target) return line->points.clear();
    const Vec3 start = (player ? *player : transform()).position() + startOffset;
    const Vec3 end = target->position() + endOffset;
    line->points = {start, end};
    line->EditMaterial().textureScale = {Distance(start, end) * deltaDistance, 1};
}

}  // namespace Shared
