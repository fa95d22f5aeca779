#pragma once

#include "hub/tables/weapon_type.h"
#include "modes/shared/shared.h"

namespace Shared {

/// What the two great slaps leave on a rival. In both lists the cosmic slap's comes first, then the infinity slap's.
struct SlapEffects {
    std::vector<Ref<Object>> fxHits;  // what lingers
    std::vector<Ref<Object>> fxHit2;  // the impact

    /// Adds them all to the rival, hidden.
    static SlapEffects AddTo(Object& rival);

    /// Those of that weapon alone; most weapons have none.
    void Show(Ormund::WeaponType weapon) const;
    void Hide() const { Show(Ormund::WeaponType::None); }
};

/// Slides in a straight line by `offset`.
Task Slide(Transform& body, Vec3 offset, float seconds);

}  // namespace Shared
