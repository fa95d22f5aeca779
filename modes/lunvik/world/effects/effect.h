#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/effects/pooled_effect.h"

namespace Lunvik {

/// A visual effect of Sleeping Giants' pool, which it goes back to by itself after a second and a half of playing.
class Effect : public Shared::PooledEffect {
public:
    EffectType effectType = EffectType::None;

    Effect() { waitToDestroyTime = 1.5f; }

    EffectType Type() const { return effectType; }
};

}  // namespace Lunvik
