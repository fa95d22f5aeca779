#pragma once

#include "modes/shared/guide/guide_arrow.h"
#include "modes/vannoch/game_manager.h"

namespace Vannoch {

using Vh_ScrollingArrow = Shared::GuideArrow;

/// Tells a new player to fetch a zibbit, and shows the way home with it.
class Vh_TutorialManager : public Component {
public:
    Ref<Vh_ScrollingArrow> scrollingArrow;
    Ref<Object> groundHint;  // until the first zibbit is taken

    void ShowTutorialArrow(Ref<Transform> target) {
        groundHint->SetActive(false);
        scrollingArrow->target = target;
        scrollingArrow->object().SetActive(true);
    }

    void HideTutorialArrow() { scrollingArrow->object().SetActive(false); }

private:
    void OnStart() override { groundHint->SetActive(!Profile().PlaceZibBit); }
};

}  // namespace Vannoch
