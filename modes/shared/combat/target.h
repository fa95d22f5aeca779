#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// A character that a slap can hit. Whatever implements it is a component on the character's root.
class ITarget {
public:
    Object& TargetObject() const;

    /// Set while it reels from a hit.
    virtual bool IsHitAttack() const = 0;
    virtual void SetHitAttack(bool isHit) = 0;

    /// Unless overridden, it only logs a warning.
    virtual void TakeDamage(Ref<Transform> attacker, bool isFromPlayer);

protected:
    virtual ~ITarget() = default;
};

}  // namespace Shared

namespace Lunvik {
using Shared::ITarget;
}

namespace Ormund {
using Shared::ITarget;

/// Something that is told of a hit.
class ITakeDamage {
public:
    virtual void OnHit() = 0;

protected:
    virtual ~ITakeDamage() = default;
};

}  // namespace Ormund
