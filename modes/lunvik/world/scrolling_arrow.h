#pragma once

#include "modes/lunvik/lunvik.h"
#include "modes/shared/guide/guide_arrow.h"

namespace Lunvik {

/// Arrows that march from where it stands to a target, a pattern of the same size however far.
class ScrollingArrow : public Shared::GuideArrow {
public:
    ScrollingArrow() { deltaDistance = 1.5f; }  // repeats a metre

    void SetTarget(Ref<Transform> newTarget) { target = newTarget; }
};

}  // namespace Lunvik
