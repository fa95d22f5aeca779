/*
 * Hands out zibbits and effects by passing each type and position to the matching pool's `Take`.
 */
#include "modes/fendly/world/pool.h"

#include "modes/fendly/world/zibbit.h"

namespace Fendly {

Ref<FyZibbit> fyPool::SpawnZibbit(int type, Vec3 position) {
    return allZibbits.Take(type, position);
}

Ref<fyEffect> fyPool::SpawnEffect(EffectType type, Vec3 position) {
    return effectDict.Take(type, position);
}

}  // namespace Fendly
