#pragma once

#include "engine/anim/animator.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

/// The gold that the HUD shows.
struct GoldEvent {
    int GoldCur = 0;
};

/// A bot was dressed in a new body.
struct animatorEvent {
    Ref<Animator> NewAnimator;
    Ref<Object> bot;
};

}  // namespace Glastor
