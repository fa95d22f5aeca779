#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/effects/pooled_effect.h"

namespace Ormund {

/// A one-shot smoke or such of House Rivals' pool, which it goes back to by itself after a second of playing.
class Effect : public Shared::PooledEffect {
public:
    EffectType effectType = EffectType::None;

    EffectType Type() const { return effectType; }
};

}  // namespace Ormund
