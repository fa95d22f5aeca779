#pragma once

#include "modes/shared/guide/guide_arrow.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

using Vh_ScrollingArrow = Shared::GuideArrow;

/// Shows a new player the way home with the first zibbit.
class Vh_TutorialManager : public Component {
public:
    Ref<Vh_ScrollingArrow> scrollingArrow;

    void ShowTutorialArrow(Ref<Transform> target) {
        scrollingArrow->target = target;
        scrollingArrow->object().SetActive(true);
    }

    void HideTutorialArrow() { scrollingArrow->object().SetActive(false); }
};

}  // namespace Vannoch
