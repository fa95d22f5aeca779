#pragma once

#include "hub/enums.h"
#include "hub/hub.h"

namespace Pavrel {
using Common::EffectType;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;

/// A mode's store of hit effects.
class IEffectPool {
public:
    /// At the parent's origin when there is one, otherwise at the position. Empty for a kind without an effect.
    virtual Ref<Object> InstantiateEffect(EffectType type, Vec3 position, Ref<Transform> parent) = 0;

    /// The hit at once and the explosion after `delay` real seconds: on the parent if it is still active by then.
    void SpawnEffectSequence(EffectType hit, EffectType explosion, Vec3 position, float delay, Ref<Transform> parent);

protected:
    virtual ~IEffectPool() = default;
};

/// Shows on a character what it was hit by.
class PlayerEffectController : public Component {
public:
    Ref<IEffectPool> pool;     // unless set, the one in the loaded scenes
    float burstDelay = 0.1f;   // real seconds from a hit to its explosion
    float blackHoleDelay = 4;  // the same for a black hole

    void HandleEffectCombo(EffectType effect);
};

}  // namespace Pavrel
