#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/guide/guide_arrow.h"

namespace Fendly {

/// The way home, for a player who is escaping. `Shared::AddGuide<ScrollingArrow>(player)` builds one.
class ScrollingArrow : public Shared::GuideArrow {
public:
    /// It is active exactly while it has one.
    void SetTarget(Ref<Transform> newTarget) {
        target = newTarget;
        object().SetActive(static_cast<bool>(target));
    }

private:
    void OnStart() override { SetTarget(target); }
};

}  // namespace Fendly
