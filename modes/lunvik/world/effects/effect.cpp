/*
 * Hands an effect back to the pool under its type.
 */
#include "modes/lunvik/world/effects/effect.h"

#include "modes/lunvik/world/pool.h"

namespace Lunvik {

void Effect::ReturnToPool() {
    Pool().DestroyEffect(effectType, *this);
}

}  // namespace Lunvik
