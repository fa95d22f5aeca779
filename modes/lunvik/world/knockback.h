#pragma once

#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// Whatever a sleeping boss can throw: the player, and the rivals.
class IKnockbackable {
public:
    /// Metres a second across and up, for `duration` seconds.
    virtual void KnockBack(float force, float height, float duration) = 0;

protected:
    ~IKnockbackable() = default;
};

}  // namespace Lunvik
